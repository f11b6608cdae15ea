#pragma once
// Base of the interactive widgets: the interactable flag (also gated by canvas groups above),
// hover and press state, and a colour tint on the target graphic.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::UI {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
    ROADVEX_TYPE(Selectable)
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool isPointerInside() const { return hover_; }
    bool isPointerDown() const { return down_; }

    unsigned HandledEvents() const override { return kEnter | kExit | kDown | kUp | kSelect | kDeselect; }
    void OnPointerEnter(const PointerEventData&) override { hover_ = true; Refresh(); }
    void OnPointerExit(const PointerEventData&) override { hover_ = false; Refresh(); }
    void OnPointerDown(const PointerEventData&) override { down_ = true; Refresh(); }
    void OnPointerUp(const PointerEventData&) override { down_ = false; Refresh(); }

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { hover_ = down_ = false; Refresh(); }

protected:
    void Refresh();
    // Where the pointer is along one axis (0 = x, 1 = y) of this widget's rect: its distance
    // from the rect's start and the rect's length. False when not interactable or off-plane.
    bool PointerAlongAxis(const PointerEventData& e, int axis, float& offset, float& length) const;
    bool interactable_ = true;
    bool hover_ = false, down_ = false;
};

} // namespace Engine::UI
