#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

MeshPtr MeshRenderer::DrawnMesh() const {
    auto* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
    auto mesh = DrawnMesh();
    if (!mesh) return Renderer::bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    const Bounds& b = mesh->bounds();
    Vector3 c = m.MultiplyPoint3x4(b.center);
    Vector3 e = b.extents;
    Vector3 ext(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
    return Bounds(c, ext * 2.0f);
}

bool MeshRenderer::DrawData(MeshPtr& mesh, Matrix4x4& model) {
    mesh = DrawnMesh();
    if (!mesh || mesh->triangles.empty()) return false;
    model = transform()->localToWorldMatrix();
    return true;
}

MeshRenderer* MeshRenderer::Attach(GameObject* go, MeshPtr mesh, MaterialPtr material) {
    auto* f = go->GetComponent<MeshFilter>();
    if (!f) f = go->AddComponent<MeshFilter>();
    f->sharedMesh = std::move(mesh);
    auto* r = go->GetComponent<MeshRenderer>();
    if (!r) r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

} // namespace Engine
