/*
 * Keeps a clamped value and handle size, and shows both through the handle's anchors along one
 * axis.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    float nv = Mathf::Clamp01(v);
    if (nv == value_) return;
    SetValueWithoutNotify(nv);
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int axis = vertical ? 1 : 0;
    float lo = value_ * (1 - size_);
    // Value 0.5 with size 0.2 spans 0.4 to 0.6; value 1 ends exactly at 1.
    handleRect->anchorMin[axis] = lo;
    handleRect->anchorMax[axis] = lo + size_;
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    float p, length;
    if (!PointerAlongAxis(e, vertical ? 1 : 0, p, length)) return;
    float span = length * (1 - size_);
    if (span <= 0) return;
    // The pointer holds the handle's centre: 50 along a 100 bar with size 0.2 gives (50 - 10) / 80
    // = 0.5.
    SetValue((p - length * size_ / 2) / span);
}

} // namespace Engine::UI
