#pragma once
// Base of everything drawn from materials: shared materials per slot, the renderer's own
// copies (made on first request, then reused), per-slot property blocks, lightmap placement.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Renderer : public Component {
    ROADVEX_TYPE(Renderer)
public:
    ~Renderer() override;

    const std::vector<MaterialPtr>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
    void SetSharedMaterial(MaterialPtr m);
    // The renderer's own copy of each slot; copies are made once and kept.
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();
    void SetMaterial(MaterialPtr m);
    // The material drawn in a slot (own copy when there is one); null when out of range.
    MaterialPtr DrawnMaterial(int slot) const;
    bool HasOwnMaterial(int slot) const;

    // A block per slot (slot -1 applies to all slots). An empty block clears the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = -1);
    void GetPropertyBlock(MaterialPropertyBlock& out, int slot = -1) const;
    bool HasPropertyBlock() const;
    const MaterialPropertyBlock* PropertyBlockFor(int slot) const;

    // Index into the scene's lightmap array; -1 for none. Out-of-range indices draw unlit by lightmaps.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset = Vector4(1, 1, 0, 0);
    // Into the sun's shadow map; the ground under everything is better left out, as its
    // underside would darken the foot of what stands on it.
    bool castShadows = true;
    bool isVisible() const { return isVisibleFlag; }
    bool isVisibleFlag = false;
    int sortingOrder = 0;

    virtual Bounds bounds() const;
    // What the renderer draws this frame: a mesh and its local-to-world matrix. False draws nothing.
    virtual bool DrawData(MeshPtr& mesh, Matrix4x4& model) { return false; }
    int layer() const;

    static const std::vector<Renderer*>& All();

public:
    // Lifecycle.
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<MaterialPtr> shared_;
    std::vector<MaterialPtr> own_;  // null where the slot has no copy yet
    std::vector<std::unique_ptr<MaterialPropertyBlock>> blocks_;
    std::unique_ptr<MaterialPropertyBlock> allBlock_;
    bool registered_ = false;
    void Register();
    void Unregister();
};

} // namespace Engine
