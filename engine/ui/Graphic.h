#pragma once
// Base of everything the UI draws: a colour, a hit-test switch and how to emit draw commands.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"

namespace Engine::UI {

class RectTransform;

// Where a graphic lands this frame: its screen rect (y down), its clip, the alpha from groups above.
struct DrawContext {
    Rect rect;
    Rect clip;
    float alpha = 1;
    int layer = 0;
    Vector2 scale{1, 1};
};

class Graphic : public Component {
    ROADVEX_TYPE(Graphic)
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Multiplied over the colour by selectables (hover, press, disabled).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    Color DrawColor(float alpha) const;

    RectTransform* rectTransform();
    virtual void Populate(DrawList& list, const DrawContext& ctx) = 0;
    // What the graphic asks of a layout group.
    virtual float preferredWidth() { return -1; }
    virtual float preferredHeight() { return -1; }

    void Awake() override;

private:
    Color tint_ = Color::white();
};

} // namespace Engine::UI
