#pragma once
// A bar with a handle whose position (0..1) and length (size, 0..1) follow a scroll view.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Scrollbar : public Selectable {
    ROADVEX_TYPE(Scrollbar)
public:
    bool vertical = false;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kBeginDrag | kDrag | kEndDrag; }
    void OnDrag(const PointerEventData& e) override;

private:
    void UpdateVisuals();
    float value_ = 0, size_ = 0.2f;
};

} // namespace Engine::UI
