#pragma once
// A glow drawn additively where its object's position lands on screen: a camera-facing quad at
// that point, scaled and tinted by its brightness.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/BillboardSource.h"

namespace Engine {

class LensFlare : public Component, public BillboardSource {
    ROADVEX_TYPE(LensFlare)
public:
    float brightness = 1;  // 0 hides it
    float fadeSpeed = 3;   // brightness per second that effects fading it may use
    float size = 0.6f;     // world size of the quad at brightness 1
    Color color = Color::white();

    void Awake() override;
    void OnDestroy() override;

    bool HasBillboards() const override;
    int BillboardLayer() const override;
    Vector3 BillboardOrigin() const override;
    MaterialPtr BillboardMaterial() const override;
    int AppendBillboards(const BillboardView& view, std::vector<BillboardVertex>& out) const override;

private:
    MaterialPtr material_;
};

} // namespace Engine
