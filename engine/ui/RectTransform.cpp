/*
 * Computes UI boxes on demand from anchors, pivot, size delta and scale. Nothing is cached: rect()
 * and WorldFrame() climb the parents on each call, and the screen stands in where the direct
 * parent has no RectTransform. RectIn and ChildFrame do a single step from values the caller
 * already holds. The point conversions and corners build on the frame, while the setters solve the
 * same formulas backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

RectTransform* RectOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

static Rect ScreenRect() {
    return {0, 0, static_cast<float>(UISystem::ScreenWidth()), static_cast<float>(UISystem::ScreenHeight())};
}

Rect RectTransform::RectIn(const Rect& pr) const {
    Vector2 ps{pr.width, pr.height};
    // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give 380. With equal anchors
    // the parent's size drops out.
    Vector2 sz = (anchorMax - anchorMin) * ps + sizeDelta;
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Rect RectTransform::rect() const {
    RectTransform* p = parentRect();
    return RectIn(p ? p->rect() : ScreenRect());
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& pf, const Rect& pr) const {
    Vector2 ps{pr.width, pr.height};
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.25 and 0.75
    // with pivot 0.5 give the parent's middle.
    Vector2 ref = Vector2(pr.x, pr.y) + Vector2(Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x) * ps.x,
                                                Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y) * ps.y);
    Vector2 local = ref + anchoredPosition;
    Vector3 s = transform()->localScale();
    Frame f;
    // The object's own scale is left out of its origin, so scaling it grows the box around a fixed
    // pivot.
    f.origin = pf.origin + pf.scale * local;
    f.scale = pf.scale * Vector2(s.x, s.y);
    return f;
}

RectTransform::Frame RectTransform::WorldFrame() const {
    RectTransform* p = parentRect();
    if (p) return ChildFrame(p->WorldFrame(), p->rect());
    return ChildFrame(Frame{}, ScreenRect());
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Frame f = WorldFrame();
    Rect r = rect();
    auto at = [&](float x, float y) { Vector2 p = f.origin + f.scale * Vector2(x, y); return Vector3(p.x, p.y, 0); };
    corners[0] = at(r.xMin(), r.yMin());
    corners[1] = at(r.xMin(), r.yMax());
    corners[2] = at(r.xMax(), r.yMax());
    corners[3] = at(r.xMax(), r.yMin());
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // A negative scale swaps opposite corners, so the minimum and maximum are sorted out here.
    return Rect::MinMaxRect(Mathf::Min(c[0].x, c[2].x), Mathf::Min(c[0].y, c[2].y), Mathf::Max(c[0].x, c[2].x), Mathf::Max(c[0].y, c[2].y));
}

Vector3 RectTransform::position() const {
    Frame f = WorldFrame();
    return {f.origin.x, f.origin.y, anchoredZ};
}

void RectTransform::SetPosition(const Vector3& screen) {
    Frame f = WorldFrame();
    RectTransform* p = parentRect();
    Vector2 ps = p ? p->WorldFrame().scale : Vector2(1, 1);
    if (ps.x == 0 || ps.y == 0) return;
    // anchoredPosition is in the parent's units: under a parent scale of 2, a move of 30 pixels
    // adds 15. A zero parent scale has no inverse, so the call returned above with nothing
    // changed.
    Vector2 d = (Vector2(screen.x, screen.y) - f.origin) / ps;
    anchoredPosition += d;
    anchoredZ = screen.z;
}

Vector2 RectTransform::TransformPoint(Vector2 local) const {
    Frame f = WorldFrame();
    return f.origin + f.scale * local;
}

Vector2 RectTransform::InverseTransformPoint(Vector2 screen) const {
    Frame f = WorldFrame();
    // An axis scaled to zero yields 0 instead of a division by zero.
    return {f.scale.x != 0 ? (screen.x - f.origin.x) / f.scale.x : 0, f.scale.y != 0 ? (screen.y - f.origin.y) / f.scale.y : 0};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& localPoint) {
    Frame f = rt.WorldFrame();
    if (f.scale.x == 0 || f.scale.y == 0) return false;
    localPoint = (screenPoint - f.origin) / f.scale;
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rt, screenPoint, local) && rt.rect().Contains(local);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* p = parentRect();
    Rect pr = p ? p->rect() : ScreenRect();
    float parentSize = axis == 0 ? pr.width : pr.height;
    // Inverts RectIn: 300 wide with anchors 0 to 1 in a parent of 400 needs a delta of -100.
    float delta = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
    sizeDelta[axis] = delta;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Unequal insets move the centre: left 10 and right 30 give a width delta of -40 and x = -10.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max, Vector2 pivotAt) {
    anchorMin = min;
    anchorMax = max;
    pivot = pivotAt;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    // Shifting the pivot by this share keeps offsetMax, the opposite corner, where it was.
    anchoredPosition += offset * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    // Here the pivot's own share keeps offsetMin in place.
    anchoredPosition += offset * pivot;
}

} // namespace Engine::UI
