#pragma once
// The UI box of an object: anchors in the parent's rectangle, a pivot, an anchored position and
// a size delta. UI space is screen pixels with y up (origin bottom-left); scale comes from the
// object's Transform local scale. Rotation is not applied to UI.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine::UI {

class RectTransform : public Component {
    ROADVEX_TYPE(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    float anchoredZ = 0;

    Vector3 anchoredPosition3D() const { return {anchoredPosition.x, anchoredPosition.y, anchoredZ}; }
    void SetAnchoredPosition3D(const Vector3& v) { anchoredPosition = {v.x, v.y}; anchoredZ = v.z; }

    RectTransform* parentRect() const;
    // The rectangle in the object's own frame (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretch to fill the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot together, keeping the size delta.
    void SetAnchors(Vector2 min, Vector2 max, Vector2 pivotAt);

    // Frame of this rect in screen space: screen = origin + scale * local.
    struct Frame { Vector2 origin{0, 0}; Vector2 scale{1, 1}; };
    Frame WorldFrame() const;
    // The frame, given the parent's frame and rect (used by the draw pass, top-down).
    Frame ChildFrame(const Frame& parentFrame, const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;

    // Corners in screen space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Rect WorldRect() const;
    // The pivot's screen position, and moving it there.
    Vector3 position() const;
    void SetPosition(const Vector3& screen);
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 screen) const;

    // Screen (y up) to the rect's local frame; false when the rect has no area to map into.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

    // Offsets of the rectangle edges from the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
};

// The RectTransform of an object, added when missing.
RectTransform* RectOf(GameObject* go);

} // namespace Engine::UI
