/*
 * Decides whether a widget accepts input and tints its target graphic to match. Changes to the
 * flag, hover or press state end in Refresh, and derived widgets use PointerAlongAxis to place the
 * pointer on their rect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    Refresh();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at the widget's own object; a disabled group is passed over, and
    // ignoreParentGroups stops the walk after that group's own check.
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Refresh() {
    if (!targetGraphic) return;
    Color c = !IsInteractable() ? colors.disabledColor : down_ ? colors.pressedColor : hover_ ? colors.highlightedColor : colors.normalColor;
    targetGraphic->SetTint(c);
}

bool Selectable::PointerAlongAxis(const PointerEventData& e, int axis, float& offset, float& length) const {
    if (!IsInteractable()) return false;
    auto* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !RectTransform::ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return false;
    Rect r = rt->rect();
    // The offset isn't clamped, and the length may be zero, so callers check both.
    offset = axis == 0 ? local.x - r.x : local.y - r.y;
    length = axis == 0 ? r.width : r.height;
    return true;
}

} // namespace Engine::UI
