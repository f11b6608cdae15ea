#pragma once
// A scrolling container: a content rect moving inside a viewport. The normalised position is
// 0..1 per axis (x 0 = content's left edge at the viewport's left, y 0 = bottoms aligned).
// Its scroll bars follow the view, and moving a bar scrolls the view.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public PointerHandler {
    ROADVEX_TYPE(ScrollRect)
public:
    Ref<RectTransform> content;
    // The content's parent when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true, vertical = true;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    Event<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }

    unsigned HandledEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnDrag(const PointerEventData& e) override;
    void Start() override;
    // Bars assigned after Start are picked up here.
    void LateUpdate() override;

private:
    void WireScrollbars();
    Scrollbar* wired_[2] = {nullptr, nullptr};
    void SetAxis(int axis, float v);
    float AxisPosition(int axis) const;
    void Clamp();
    void Notify();
};

} // namespace Engine::UI
