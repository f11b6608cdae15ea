/*
 * Collects vertices and triangles in growing arrays and turns them into meshes. Every vertex
 * passes through AddVertex, which applies the current transform, and every triangle through
 * AddTriangle, which settles its winding from the vertex normals. The ready-made shapes each fill
 * a fresh builder and end in Build, which copies the arrays into a new mesh and completes it.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
    // Scale comes first, then rotation, then offset. With scale (2, 1, 1), no rotation and offset
    // (0, 5, 0), the point (1, 0, 0) lands at (2, 5, 0).
    Vector3 p(position.x * scale_.x, position.y * scale_.y, position.z * scale_.z);
    data_.vertices.push_back(rotation_ * p + offset_);
    data_.normals.push_back((rotation_ * normal).normalized());
    data_.uv.push_back(uv);
    // Lightmap UVs start as a copy of the main ones; Plane writes its own over them.
    data_.uv2.push_back(uv);
    data_.colors.push_back(color);
    return static_cast<uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // The three vertices must have been added already, as the indices are used unchecked.
    const auto& v = data_.vertices;
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    Vector3 n = data_.normals[a] + data_.normals[b] + data_.normals[c];
    // The corners are reordered so that the face looks the way its normals do, which lets callers
    // pass them in either order. With normals pointing up, (0,0,0), (0,0,1), (1,0,0) gives a face
    // of (0,1,0) and stays; the last two exchanged give (0,-1,0) and are swapped back.
    if (Vector3::Dot(face, n) < 0) std::swap(b, c);
    data_.triangles.insert(data_.triangles.end(), {a, b, c});
}

void MeshBuilder::AddQuad(Vector3 origin, Vector3 right, Vector3 up, Vector2 uvScale, Color color) {
    // The quad faces up × right: with right along +x and up along +y it looks towards -z. Callers
    // choose the side by the sign of these edges.
    Vector3 n = Vector3::Cross(up, right).normalized();
    uint32_t a = AddVertex(origin, n, Vector2(0, 0), color);
    uint32_t b = AddVertex(origin + up, n, Vector2(0, uvScale.y), color);
    uint32_t c = AddVertex(origin + up + right, n, Vector2(uvScale.x, uvScale.y), color);
    uint32_t d = AddVertex(origin + right, n, Vector2(uvScale.x, 0), color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddBox(Vector3 c, Vector3 s, Color color) {
    // Each face starts at the corner from which its two full-length edges span the side with up ×
    // right pointing outwards. Faces share no vertices, so a box has 24 and its edges stay sharp.
    Vector3 h = s * 0.5f;
    Vector3 X(s.x, 0, 0), Y(0, s.y, 0), Z(0, 0, s.z);
    AddQuad(c + Vector3(-h.x, -h.y, -h.z), X, Y, Vector2::one(), color);   // front (-z)
    AddQuad(c + Vector3(h.x, -h.y, h.z), X * -1, Y, Vector2::one(), color); // back (+z)
    AddQuad(c + Vector3(h.x, -h.y, -h.z), Z, Y, Vector2::one(), color);    // right (+x)
    AddQuad(c + Vector3(-h.x, -h.y, h.z), Z * -1, Y, Vector2::one(), color); // left (-x)
    AddQuad(c + Vector3(-h.x, h.y, -h.z), X, Z, Vector2::one(), color);    // top (+y)
    AddQuad(c + Vector3(-h.x, -h.y, h.z), X, Z * -1, Vector2::one(), color); // bottom (-y)
}

void MeshBuilder::SetTransform(Vector3 offset, Quaternion rotation, Vector3 scale) {
    // The transform applies to vertices added from now on; earlier ones keep their place.
    offset_ = offset;
    rotation_ = rotation;
    scale_ = scale;
}

void MeshBuilder::Clear() {
    // Only the geometry goes; the current transform stays in force for what is added next.
    data_.vertices.clear(), data_.normals.clear(), data_.uv.clear(), data_.uv2.clear();
    data_.colors.clear(), data_.triangles.clear();
}

MeshPtr MeshBuilder::Build(const std::string& name) const {
    // The arrays are copied, so the builder can be extended and built again without touching this
    // mesh.
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->vertices = data_.vertices;
    m->normals = data_.normals;
    m->uv = data_.uv;
    m->uv2 = data_.uv2;
    m->colors = data_.colors;
    m->triangles = data_.triangles;
    m->UploadMeshData();
    return m;
}

MeshPtr MeshBuilder::Box(Vector3 size) {
    MeshBuilder b;
    b.AddBox(Vector3::zero(), size);
    return b.Build("Box");
}

MeshPtr MeshBuilder::Plane(float width, float depth, int segments, Vector2 uvScale) {
    MeshBuilder b;
    // At least one segment, since the count is a divisor below.
    segments = std::max(1, segments);
    for (int z = 0; z <= segments; ++z)
        for (int x = 0; x <= segments; ++x) {
            // Both run from 0 to 1 inclusive. Two segments over a width of 10 put vertices at x =
            // -5, 0 and 5, nine in the whole grid.
            float u = static_cast<float>(x) / segments, v = static_cast<float>(z) / segments;
            b.AddVertex(Vector3((u - 0.5f) * width, 0, (v - 0.5f) * depth), Vector3::up(), Vector2(u * uvScale.x, v * uvScale.y));
        }
    // Lightmap UVs cover the plane once, whatever the tiling of the main UVs.
    for (int z = 0; z <= segments; ++z)
        for (int x = 0; x <= segments; ++x)
            b.data_.uv2[static_cast<size_t>(z) * (segments + 1) + x] =
                Vector2(static_cast<float>(x) / segments, static_cast<float>(z) / segments);
    // Vertices per row, one more than the segments. With two segments, cell (1, 1) starts at i = 4
    // and uses vertices 4, 7, 8 and 5.
    int row = segments + 1;
    for (int z = 0; z < segments; ++z)
        for (int x = 0; x < segments; ++x) {
            uint32_t i = static_cast<uint32_t>(z * row + x);
            b.AddTriangle(i, i + row, i + row + 1);
            b.AddTriangle(i, i + row + 1, i + 1);
        }
    return b.Build("Plane");
}

MeshPtr MeshBuilder::Quad(float width, float height) {
    MeshBuilder b;
    // Centred on the origin and facing -z, as AddQuad's cross product gives.
    b.AddQuad(Vector3(-width / 2, -height / 2, 0), Vector3(width, 0, 0), Vector3(0, height, 0));
    return b.Build("Quad");
}

MeshPtr MeshBuilder::Cylinder(float radius, float height, int sides) {
    MeshBuilder b;
    sides = std::max(3, sides);
    float h = height / 2;
    // The loop includes i == sides: the seam needs a second column at the same place so that u can
    // end at 1 instead of running back to 0. Eight sides make nine columns.
    for (int i = 0; i <= sides; ++i) {
        float a = Mathf::PI * 2 * i / sides;
        Vector3 n(std::cos(a), 0, std::sin(a));
        b.AddVertex(Vector3(n.x * radius, -h, n.z * radius), n, Vector2(static_cast<float>(i) / sides, 0));
        b.AddVertex(Vector3(n.x * radius, h, n.z * radius), n, Vector2(static_cast<float>(i) / sides, 1));
    }
    for (int i = 0; i < sides; ++i) {
        // Each column added a bottom and then a top vertex, so s and s + 1 are this column and s +
        // 2 and s + 3 the next.
        uint32_t s = static_cast<uint32_t>(i * 2);
        b.AddTriangle(s, s + 1, s + 3);
        b.AddTriangle(s, s + 3, s + 2);
    }
    // The caps get vertices of their own, with normals along the axis, because the wall's point
    // outwards and would round off the rim's shading.
    for (float y : {-h, h}) {
        Vector3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        uint32_t centre = b.AddVertex(Vector3(0, y, 0), n, Vector2(0.5f, 0.5f));
        // Taken after the centre is added, so it is the ring's first index. With three sides the
        // wall uses 0 to 7, the bottom centre is 8 and its ring starts at 9.
        uint32_t first = static_cast<uint32_t>(b.data_.vertices.size());
        for (int i = 0; i <= sides; ++i) {
            float a = Mathf::PI * 2 * i / sides;
            b.AddVertex(Vector3(std::cos(a) * radius, y, std::sin(a) * radius), n,
                        Vector2(0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f));
        }
        // The same corner order serves both caps, as AddTriangle turns it to match each cap's
        // normal.
        for (int i = 0; i < sides; ++i) b.AddTriangle(centre, first + i, first + i + 1);
    }
    return b.Build("Cylinder");
}

MeshPtr MeshBuilder::Sphere(float radius, int slices, int stacks) {
    MeshBuilder b;
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    for (int s = 0; s <= stacks; ++s) {
        // The angle climbs from the bottom pole: at 0 the normal is (0, -1, 0), at PI it points
        // up. A pole is a full row of vertices at one point, each with its own u.
        float phi = Mathf::PI * s / stacks;
        for (int i = 0; i <= slices; ++i) {
            float th = Mathf::PI * 2 * i / slices;
            Vector3 n(std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th));
            b.AddVertex(n * radius, n, Vector2(static_cast<float>(i) / slices, static_cast<float>(s) / stacks));
        }
    }
    int row = slices + 1;
    for (int s = 0; s < stacks; ++s)
        for (int i = 0; i < slices; ++i) {
            uint32_t a = static_cast<uint32_t>(s * row + i);
            // At a pole one of a cell's two triangles has two corners at the same point, so the
            // bottom row skips the first and the top row the second. Eight slices and four stacks
            // give 64 - 16 = 48 triangles.
            if (s > 0) b.AddTriangle(a, a + row, a + 1);
            if (s < stacks - 1) b.AddTriangle(a + 1, a + row, a + row + 1);
        }
    return b.Build("Sphere");
}

} // namespace Engine
