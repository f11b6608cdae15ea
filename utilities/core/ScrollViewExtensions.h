#pragma once
// Centres a point of a scroll view's content, or one of its items, in the view: at once or with
// an ease-out motion on real time (it runs while the game is paused).
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {
class ScrollRect;
class RectTransform;
}

namespace Utilities {

class ScrollViewExtensions {
public:
    // Content points are in the content's units from its bottom-left corner.
    static Engine::Vector2 CalculateFocusedScrollPosition(Engine::UI::ScrollRect* scrollView, Engine::Vector2 focusPoint);
    static Engine::Vector2 CalculateFocusedScrollPosition(Engine::UI::ScrollRect* scrollView, Engine::UI::RectTransform* item);
    static void FocusAtPoint(Engine::UI::ScrollRect* scrollView, Engine::Vector2 focusPoint);
    static void FocusOnItem(Engine::UI::ScrollRect* scrollView, Engine::UI::RectTransform* item);
    static Engine::Routine FocusAtPointAnimated(Engine::UI::ScrollRect* scrollView, Engine::Vector2 focusPoint, float speed);
    static Engine::Routine FocusOnItemAnimated(Engine::UI::ScrollRect* scrollView, Engine::UI::RectTransform* item, float speed);
    static Engine::Routine LerpScrollToPosition(Engine::UI::ScrollRect* scrollView, Engine::Vector2 target, float speed);
};

} // namespace Utilities
