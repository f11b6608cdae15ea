#include "utilities/ui/UIDraggable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Utilities::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

void UIDraggable::Start() {
    canvasRect = nullptr;
    rect = nullptr;
    Resolve();
    atLeft = atRight = atTop = atBottom = false;
}

bool UIDraggable::Resolve() {
    if (!rect) rect = Engine::Ref<RectTransform>(Engine::UI::RectOf(gameObject()));
    if (!canvasRect) {
        Engine::Transform* parent = transform()->parent();
        auto* canvas = parent ? parent->gameObject()->GetComponentInParent<Engine::UI::Canvas>(true) : nullptr;
        if (canvas) canvasRect = Engine::Ref<RectTransform>(Engine::UI::RectOf(canvas->gameObject()));
    }
    return rect && canvasRect;
}

Vector2 UIDraggable::CanvasLocal(Vector2 screen) const { return canvasRect->InverseTransformPoint(screen); }

void UIDraggable::OnBeginDrag(const Engine::UI::PointerEventData& e) {
    if (!Resolve()) return;
    transform()->SetAsLastSibling();  // drawn above the other controls while it moves
    // Where the finger went down, so the control keeps under it from the first pixel on.
    Vector2 local;
    if (RectTransform::ScreenPointToLocalPointInRectangle(*rect, e.pressPosition, local)) grabOffset = local;
}

void UIDraggable::OnDrag(const Engine::UI::PointerEventData& e) {
    if (!Resolve()) return;
    Vector2 pointer;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*canvasRect, e.position, pointer)) return;
    Vector2 at = canvasRect->TransformPoint(pointer - grabOffset);
    rect->SetPosition(Vector3(at.x, at.y, 0));
    KeepInside();
}

void UIDraggable::UpdateEdgeFlags() {
    Vector3 c[4], r[4];
    canvasRect->GetWorldCorners(c);
    rect->GetWorldCorners(r);
    // Leaving an edge releases the pin and skips the opposite test for this event, so a control
    // wider than the canvas does not flip between the two edges.
    if (r[2].x > c[2].x) atRight = true;
    else if (atRight) atRight = false;
    else if (r[0].x < c[0].x) atLeft = true;
    else if (atLeft) atLeft = false;

    if (r[2].y > c[2].y) atTop = true;
    else if (atTop) atTop = false;
    else if (r[0].y < c[0].y) atBottom = true;
    else if (atBottom) atBottom = false;
}

void UIDraggable::KeepInside() {
    if (!Resolve()) return;
    UpdateEdgeFlags();
    Engine::Rect area = canvasRect->rect();
    Vector3 r[4];
    rect->GetWorldCorners(r);
    Vector2 scale = canvasRect->WorldFrame().scale;
    if (scale.x == 0 || scale.y == 0) return;
    // The control's size and pivot in the canvas's own units.
    float w = (r[2].x - r[0].x) / scale.x, h = (r[2].y - r[0].y) / scale.y;
    Vector3 pivotScreen = rect->position();
    Vector2 p = CanvasLocal({pivotScreen.x, pivotScreen.y});
    Vector2 pivot = rect->pivot;
    if (atRight) p.x = area.xMax() - w * (1 - pivot.x);
    else if (atLeft) p.x = area.xMin() + w * pivot.x;
    if (atTop) p.y = area.yMax() - h * (1 - pivot.y);
    else if (atBottom) p.y = area.yMin() + h * pivot.y;
    Vector2 s = canvasRect->TransformPoint(p);
    rect->SetPosition(Vector3(s.x, s.y, 0));
}

} // namespace Utilities::UI
