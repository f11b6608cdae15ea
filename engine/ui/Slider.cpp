/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and sets it
 * from the pointer. Stored values pass through Clamp first. Pointer input becomes a fraction of
 * the rect and then takes the same SetValue path as code does.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

float Slider::Clamp(float v) const {
    // Ordering the ends lets minValue be the larger one, for a range that runs backwards.
    float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue, maxValue) ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Clamp(v);
    // The range and direction are public fields that may have changed since, so the visuals are
    // redone even for an equal value.
    if (nv == value_) { UpdateVisuals(); return; }
    value_ = nv;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (fillRect) {
        // A reversed fill grows from the far end: 0.3 spans 0.7 to 1.
        fillRect->anchorMin[axis] = reverse ? 1 - n : 0;
        fillRect->anchorMax[axis] = reverse ? 1 : n;
    }
    if (handleRect) {
        float at = reverse ? 1 - n : n;
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    float p, size;
    if (!PointerAlongAxis(e, axis, p, size) || size <= 0) return;
    float n = p / size;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The range may have changed since the value was stored; this correction raises no event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

} // namespace Engine::UI
