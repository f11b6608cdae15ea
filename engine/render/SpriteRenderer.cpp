/*
 * Turns a sprite into the mesh, matrix and material of a world-space quad. DrawData refreshes the
 * material through SyncMaterial, then hands out one quad shared by every renderer, so a sprite's
 * size and pivot live in the matrix alone. bounds() works from the same size and pivot and has to
 * agree with that matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {
MeshPtr UnitQuad() {
    static MeshPtr q = [] {
        MeshBuilder b;
        b.AddQuad(Vector3::zero(), Vector3::right(), Vector3::up());
        return b.Build("Sprite Quad");
    }();
    return q;
}
} // namespace

void SpriteRenderer::Awake() {
    Renderer::Awake();
    if (sharedMaterials().empty()) SetSharedMaterial(Material::Create("Sprites/Default"));
}

Vector2 SpriteRenderer::size() const {
    // Rejecting zero or negative pixels per unit here keeps the divisions below finite.
    if (!sprite || sprite->pixelsPerUnit <= 0) return Vector2::zero();
    return Vector2(sprite->region.width / sprite->pixelsPerUnit, sprite->region.height / sprite->pixelsPerUnit);
}

Bounds SpriteRenderer::bounds() const {
    Vector2 s = size();
    if (!sprite) return Renderer::bounds();
    Vector2 p = sprite->pivot;
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 corners[4] = {{-p.x * s.x, -p.y * s.y, 0}, {(1 - p.x) * s.x, -p.y * s.y, 0},
                          {-p.x * s.x, (1 - p.y) * s.y, 0}, {(1 - p.x) * s.x, (1 - p.y) * s.y, 0}};
    Bounds b(m.MultiplyPoint3x4(corners[0]), Vector3::zero());
    // All four corners are transformed because under rotation any of them can be the extreme one.
    for (auto& c : corners) b.Encapsulate(m.MultiplyPoint3x4(c));
    return b;
}

void SpriteRenderer::SyncMaterial() {
    MaterialPtr mat = DrawnMaterial(0);
    if (!mat || !sprite) return;
    if (materialFor_ != sprite) {
        // Each renderer draws its sprite through its own copy, so sprites never share a texture by accident.
        mat = materials()[0];
        mat->SetMainTexture(sprite->texture);
        Rect uv = sprite->uv();
        // A flip negates the scale and starts from the far edge: x 0.25, width 0.5 gives scale
        // -0.5, offset 0.75, so u runs 0.75 to 0.25.
        mat->SetVector("_MainTex_ST", Vector4(flipX ? -uv.width : uv.width, flipY ? -uv.height : uv.height,
                                              flipX ? uv.x + uv.width : uv.x, flipY ? uv.y + uv.height : uv.y));
        materialFor_ = sprite;
    }
    mat->SetMainColor(color);
}

bool SpriteRenderer::DrawData(MeshPtr& mesh, Matrix4x4& model) {
    if (!sprite || !sprite->texture) return false;
    SyncMaterial();
    Vector2 s = size(), p = sprite->pivot;
    mesh = UnitQuad();
    // Applied right to left: size the unit quad, shift the pivot to the origin, then go to world
    // space.
    model = transform()->localToWorldMatrix() * Matrix4x4::Translate(Vector3(-p.x * s.x, -p.y * s.y, 0)) *
            Matrix4x4::Scale(Vector3(s.x, s.y, 1));
    return true;
}

} // namespace Engine
