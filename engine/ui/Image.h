#pragma once
// A sprite (or a plain colour) in the rect, optionally filled part-way.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

class Image : public Graphic {
    ROADVEX_TYPE(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (or bottom), 1 from the right (or top).
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;

    void SetFillAmount(float v);
    void Populate(DrawList& list, const DrawContext& ctx) override;
    void PopulateSliced(DrawList& list, const DrawCommand& whole, Vector2 scale) const;
    float preferredWidth() override { return sprite ? sprite->region.width : -1; }
    float preferredHeight() override { return sprite ? sprite->region.height : -1; }
};

} // namespace Engine::UI
