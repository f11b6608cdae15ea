/*
 * Looks up the MeshFilter on the same object at each call, so bounds and draw data follow a
 * swapped mesh with nothing cached.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"

namespace Engine {

MeshPtr MeshRenderer::DrawnMesh() const {
    auto* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
    auto mesh = DrawnMesh();
    if (!mesh) return Renderer::bounds();
    return WorldBounds(transform()->localToWorldMatrix(), mesh->bounds());
}

bool MeshRenderer::DrawData(MeshPtr& mesh, Matrix4x4& model) {
    mesh = DrawnMesh();
    // On false `model` is left untouched, while `mesh` has already been overwritten.
    if (!mesh || mesh->triangles.empty()) return false;
    model = transform()->localToWorldMatrix();
    return true;
}

MeshRenderer* MeshRenderer::Attach(GameObject* go, MeshPtr mesh, MaterialPtr material) {
    // Existing components are reused, so a second Attach replaces the mesh and the slot 0
    // material.
    auto* f = go->GetComponent<MeshFilter>();
    if (!f) f = go->AddComponent<MeshFilter>();
    f->sharedMesh = std::move(mesh);
    auto* r = go->GetComponent<MeshRenderer>();
    if (!r) r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

} // namespace Engine
