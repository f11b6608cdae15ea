/*
 * Turns a point or item inside a scroll view's content into a normalized position (0 to 1 per
 * axis) that puts it in the middle of the view. The item version converts the item's centre to a
 * content point and hands it to the point version. The Focus methods apply the result at once; the
 * animated ones compute it once, before moving, and pass it to LerpScrollToPosition as a fixed
 * target.
 */
#include "utilities/core/ScrollViewExtensions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Utilities {

using namespace Engine;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

Vector2 ScrollViewExtensions::CalculateFocusedScrollPosition(ScrollRect* view, Vector2 focus) {
    if (!view || !view->content) return {0, 0};
    Vector2 pos = view->normalizedPosition();
    RectTransform* content = view->content.Get();
    RectTransform* viewport = content->parentRect();
    if (!viewport) return pos;
    // rect() leaves out the content's own scale, so sizes and the focus point are multiplied by it
    // before being compared with the viewport.
    Vector3 scale = content->transform()->localScale();
    Vector2 contentSize(content->rect().width * scale.x, content->rect().height * scale.y);
    Vector2 viewSize(viewport->rect().width, viewport->rect().height);
    auto axis = [&](int a, bool enabled, float s) {
        // An axis that is disabled, or whose content already fits, keeps its current position. The
        // test also keeps the divisor below above zero.
        if (enabled && contentSize[a] > viewSize[a]) {
            // With content 1000 wide, a view of 200 and a focus at 300, (300 - 100) / 800 gives
            // 0.25. A focus at 50 gives a negative value, clamped to 0, so the view stops at the
            // edge.
            float v = (focus[a] * s - 0.5f * viewSize[a]) / (contentSize[a] - viewSize[a]);
            pos[a] = Mathf::Clamp01(v);
        }
    };
    axis(0, view->horizontal, scale.x);
    axis(1, view->vertical, scale.y);
    return pos;
}

Vector2 ScrollViewExtensions::CalculateFocusedScrollPosition(ScrollRect* view, RectTransform* item) {
    if (!view || !view->content || !item) return view ? view->normalizedPosition() : Vector2{0, 0};
    RectTransform* content = view->content.Get();
    // The item's centre, through screen space into the content's frame, then from its bottom-left.
    Rect r = item->rect();
    Vector2 centre = item->TransformPoint(r.center());
    Vector2 local = content->InverseTransformPoint(centre);
    Rect cr = content->rect();
    // The local point is measured from the pivot. In content 1000 wide with pivot 0.5, a local x
    // of -200 becomes 300 from the left edge.
    local += Vector2(cr.width * content->pivot.x, cr.height * content->pivot.y);
    return CalculateFocusedScrollPosition(view, local);
}

void ScrollViewExtensions::FocusAtPoint(ScrollRect* view, Vector2 p) {
    if (view) view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, p));
}

void ScrollViewExtensions::FocusOnItem(ScrollRect* view, RectTransform* item) {
    if (view) view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Routine ScrollViewExtensions::LerpScrollToPosition(ScrollRect* scrollView, Vector2 target, float speed) {
    // The view can be destroyed while the routine is suspended, so it is held by Ref and tested
    // again each frame.
    Ref<ScrollRect> view(scrollView);
    if (!view) co_return;
    Vector2 start = view->normalizedPosition();
    float t = 0;
    view->SetNormalizedPosition(start);
    co_await NextFrame();
    while (view) {
        t += speed * Time::unscaledDeltaTime();
        if (t >= 1) {
            view->SetNormalizedPosition(target);
            co_return;
        }
        // Ease-out: halfway through (t = 0.5) the view has covered 0.75 of the distance. A speed
        // of 2 takes half a second.
        float e = 1 - (1 - t) * (1 - t);
        view->SetNormalizedPosition(start + (target - start) * e);
        co_await NextFrame();
    }
}

Routine ScrollViewExtensions::FocusAtPointAnimated(ScrollRect* scrollView, Vector2 focus, float speed) {
    Ref<ScrollRect> view(scrollView);
    if (!view) co_return;
    co_await LerpScrollToPosition(view.Get(), CalculateFocusedScrollPosition(view.Get(), focus), speed);
}

Routine ScrollViewExtensions::FocusOnItemAnimated(ScrollRect* scrollView, RectTransform* item, float speed) {
    Ref<ScrollRect> view(scrollView);
    Ref<RectTransform> it(item);
    if (!view || !it) co_return;
    co_await LerpScrollToPosition(view.Get(), CalculateFocusedScrollPosition(view.Get(), it.Get()), speed);
}

} // namespace Utilities
