/*
 * Moves a content rect under a viewport and reports its place as a 0..1 position per axis. No
 * scroll position is stored: reads work it out from the two world rects, and writes turn it into a
 * shift of the content's anchoredPosition. Drags, axis writes that go through and bar wiring end
 * in Notify, which updates the bars silently and then raises onValueChanged. A bar's own event
 * comes back through its listener into SetAxis, and the silent update keeps that from looping.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine::UI {

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.Get();
    return content ? content->parentRect() : nullptr;
}

float ScrollRect::AxisPosition(int axis) const {
    RectTransform* view = viewRect();
    if (!content || !view) return 0;
    Rect c = content->WorldRect(), v = view->WorldRect();
    float cs = axis == 0 ? c.width : c.height, vs = axis == 0 ? v.width : v.height;
    // Content that fits has no scroll range to divide by, so the answer is 1 when its start lies
    // before the view's and 0 otherwise.
    if (cs <= vs) return (axis == 0 ? v.xMin() - c.xMin() : v.yMin() - c.yMin()) > 0 ? 1.0f : 0.0f;
    float off = axis == 0 ? v.xMin() - c.xMin() : v.yMin() - c.yMin();
    // Content 300 wide starting 50 left of a view 100 wide gives 50 / 200 = 0.25.
    return off / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() const { return {AxisPosition(0), AxisPosition(1)}; }

void ScrollRect::SetAxis(int axis, float n) {
    RectTransform* view = viewRect();
    if (!content || !view) return;
    Rect c = content->WorldRect(), v = view->WorldRect();
    float cs = axis == 0 ? c.width : c.height, vs = axis == 0 ? v.width : v.height;
    // The inverse of AxisPosition: 0.25 with the same 300 and 100 puts the content's start 50
    // before the view's.
    float wantMin = (axis == 0 ? v.xMin() : v.yMin()) - n * (cs - vs);
    float delta = wantMin - (axis == 0 ? c.xMin() : c.yMin());
    RectTransform* parent = content->parentRect();
    Vector2 scale = parent ? parent->WorldFrame().scale : Vector2(1, 1);
    float s = axis == 0 ? scale.x : scale.y;
    // The shift is in world units and anchoredPosition in the parent's, hence the division; a zero
    // scale leaves the content where it is, with no event.
    if (s == 0) return;
    content->anchoredPosition[axis] += delta / s;
    Notify();
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis notifies by itself, so the first event can carry the new x with the old y.
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollRect::Clamp() {
    Vector2 n = normalizedPosition();
    if (horizontal && (n.x < 0 || n.x > 1)) SetAxis(0, Mathf::Clamp01(n.x));
    if (vertical && (n.y < 0 || n.y > 1)) SetAxis(1, Mathf::Clamp01(n.y));
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!content) return;
    RectTransform* parent = content->parentRect();
    Vector2 scale = parent ? parent->WorldFrame().scale : Vector2(1, 1);
    if (horizontal && scale.x != 0) content->anchoredPosition.x += e.delta.x / scale.x;
    if (vertical && scale.y != 0) content->anchoredPosition.y += e.delta.y / scale.y;
    Clamp();
    Notify();
}

void ScrollRect::Notify() {
    Vector2 n = normalizedPosition();
    RectTransform* view = viewRect();
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        bars[axis]->SetValueWithoutNotify(axis == 0 ? n.x : n.y);
        if (content && view) {
            Rect c = content->WorldRect(), v = view->WorldRect();
            float cs = axis == 0 ? c.width : c.height, vs = axis == 0 ? v.width : v.height;
            // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
            bars[axis]->SetSize(cs > 0 ? Mathf::Clamp01(vs / cs) : 1.0f);
        }
    }
    onValueChanged.Invoke(n);
}

void ScrollRect::Start() { WireScrollbars(); }

void ScrollRect::LateUpdate() {
    if (horizontalScrollbar.Get() != wired_[0] || verticalScrollbar.Get() != wired_[1]) WireScrollbars();
}

void ScrollRect::WireScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        // A bar already wired is skipped, so it doesn't get a second listener.
        if (bars[axis] == wired_[axis]) continue;
        wired_[axis] = bars[axis];
        if (!bars[axis]) continue;
        // Tied to this view: the listener goes when the view does. A bar dropped from the view
        // keeps a listener that only acts while it is still this view's bar.
        Scrollbar* bar = bars[axis];
        bar->onValueChanged.AddListener(this, [this, axis, bar](float v) {
            if ((axis == 0 ? horizontalScrollbar.Get() : verticalScrollbar.Get()) == bar) SetAxis(axis, v);
        });
    }
    // New bars take on the content's current position instead of moving it.
    Notify();
}

} // namespace Engine::UI
