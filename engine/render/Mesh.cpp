/*
 * Prepares edited mesh arrays for drawing: missing channels are filled, unusable triangles
 * dropped, bounds recomputed and the version raised. Each mesh takes a unique id, by which its
 * destructor asks the renderer to release its copy.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/render/Graphics.h"

namespace Engine {

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}
Mesh::~Mesh() { Graphics::ReleaseMesh(id_); }

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds b(vertices[0], Vector3::zero());
    for (const auto& v : vertices) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product is left at its full length, twice the triangle's area, so larger
        // triangles weigh more in a shared vertex's normal: areas 2 and 0.5 count as 4 and 1.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (auto& n : normals) n = n.normalized();
}

void Mesh::UploadMeshData() {
    size_t n = vertices.size();
    if (normals.size() != n) RecalculateNormals();
    if (uv.size() != n) uv.resize(n, Vector2::zero());
    // This copies uv after it has been brought to n entries, so uv2 has the right length too.
    if (uv2.size() != n) uv2 = uv;
    if (colors.size() != n) colors.resize(n, Color::white());
    // Indices past the vertex array would read out of bounds on the GPU: drop those triangles.
    std::vector<uint32_t> good;
    good.reserve(triangles.size());
    // One or two indices left over at the end form no triangle and are dropped as well.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (triangles[i] < n && triangles[i + 1] < n && triangles[i + 2] < n)
            good.insert(good.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    triangles.swap(good);
    RecalculateBounds();
    ++version_;
}

} // namespace Engine
