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
    handleRect->anchorMin[axis] = lo;
    handleRect->anchorMax[axis] = lo + size_;
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
    Rect r = rt->rect();
    float span = (vertical ? r.height : r.width) * (1 - size_);
    if (span <= 0) return;
    float p = vertical ? local.y - r.y : local.x - r.x;
    float handle = (vertical ? r.height : r.width) * size_;
    SetValue((p - handle / 2) / span);
}

} // namespace Engine::UI
