/*
 * Moves a panel in a straight line to the position stored by Awake, so Awake must run before
 * Animate. Animate puts the panel at its starting offset at once, even if Update then holds it
 * there until the slider in playWhenThisEnds has finished.
 */
#include "social/UI/CanvasSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Varnu::SocialApi::UI {

void CanvasSlider::Awake() {
    getRect = Engine::Ref<Engine::UI::RectTransform>(gameObject()->GetComponent<Engine::UI::RectTransform>());
    if (getRect) originalPosition = getRect->anchoredPosition;
}

void CanvasSlider::SetOffset() {
    if (!getRect) return;
    Engine::Vector2 p = originalPosition;
    switch (slideFrom) {
    case SlideFrom::Left: p.x = -1000; break;
    case SlideFrom::Right: p.x = 1000; break;
    case SlideFrom::Top: p.y = 500; break;
    case SlideFrom::Buttom: p.y = -500; break;
    }
    getRect->anchoredPosition = p;
}

void CanvasSlider::Animate(SlideFrom _slideFrom) {
    slideFrom = _slideFrom;
    SetOffset();
    actNow = true;
    endedAnimation = false;
}

void CanvasSlider::Update() {
    if (!actNow || endedAnimation || !getRect) return;
    if (playWhenThisEnds && !playWhenThisEnds->endedAnimation) return;
    Engine::Vector2 at = getRect->anchoredPosition;
    Engine::Vector2 to = originalPosition - at;
    float distance = to.magnitude();
    float step = Speed * Engine::Time::unscaledDeltaTime();
    // Covers 1500 units per second: from 1000 units away a 0.02 second frame moves 30. The last
    // step lands exactly on the target, and a distance of zero takes that branch too, which avoids
    // dividing by zero.
    getRect->anchoredPosition = distance <= step ? originalPosition : at + to * (step / distance);
    if ((originalPosition - getRect->anchoredPosition).magnitude() < 0.05f) endedAnimation = true;
}

} // namespace Varnu::SocialApi::UI
