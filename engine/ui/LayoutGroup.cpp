/*
 * Gathers the children that take part and gives derived groups the means to size and place them.
 * The horizontal input pass rebuilds rectChildren_, which the later passes reuse, so it has to run
 * first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* LayoutGroup::rectTransform() { return RectOf(gameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = go->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    child->anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // With both anchors on the same edge, the size delta is the full size, whatever the parent
    // measures.
    child->sizeDelta[axis] = size;
    // The position is that of the pivot, and y runs up: pos 10, size 40, pivot 0.5 gives x = 30 or
    // y = -30.
    if (axis == 0) child->anchoredPosition.x = pos + size * child->pivot.x;
    else child->anchoredPosition.y = -pos - size * (1.0f - child->pivot.y);
}

float LayoutGroup::PreferredSize(RectTransform* child, int axis) {
    GameObject* go = child->gameObject();
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->enabled()) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // A negative preference means unset; 0 is a real size.
        if (v >= 0) return v;
    }
    return axis == 0 ? child->rect().width : child->rect().height;
}

} // namespace Engine::UI
