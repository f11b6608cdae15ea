#pragma once
// A mesh (from the MeshFilter beside it, or its own) drawn with one material per sub-slot.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshFilter : public Component {
    ROADVEX_TYPE(MeshFilter)
public:
    MeshPtr sharedMesh;
    MeshPtr mesh() const { return sharedMesh; }
    void SetMesh(MeshPtr m) { sharedMesh = std::move(m); }
};

class MeshRenderer : public Renderer {
    ROADVEX_TYPE(MeshRenderer)
public:
    // The mesh drawn: the MeshFilter's when there is one.
    MeshPtr DrawnMesh() const;
    Bounds bounds() const override;
    bool DrawData(MeshPtr& mesh, Matrix4x4& model) override;

    // One call for the common case: a MeshFilter with `mesh` and a renderer with `material`.
    static MeshRenderer* Attach(GameObject* go, MeshPtr mesh, MaterialPtr material);
};

} // namespace Engine
