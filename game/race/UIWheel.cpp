/*
 * Turns touch positions into signed angle changes about a centre taken at drag start, and adds
 * them to the wheel's angle. Dragging and easing both end in ApplyAngle, which derives the value
 * from the angle and then fires the trigger; SetValue goes the other way, from value to angle.
 * Easing runs only while nothing presses the wheel.
 */
#include "game/race/UIWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MnTime.h"
#include "game/core/MyMathf.h"

namespace Game {

using namespace Engine::UI;

unsigned UIWheel::HandledEvents() const { return kDown | kUp | kBeginDrag | kDrag; }

void UIWheel::Awake() {
    RegisterMessageWithArg("OnPress", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for an argument that is not a bool, so such a
        // message is ignored.
        if (const bool* down = std::any_cast<bool>(&arg)) OnPress(*down);
    });
}

void UIWheel::OnDragStart() {
    Engine::Transform* t = pivot ? pivot.Get() : transform();
    if (auto* rect = t->gameObject()->GetComponent<RectTransform>()) {
        Engine::Vector3 p = rect->position();
        pivotPos = Engine::Vector2(p.x, p.y);
    } else {
        Engine::Vector3 p = t->position();
        pivotPos = Engine::Vector2(p.x, p.y);
    }
    prevAngle = 0;
}

void UIWheel::OnDrag(Engine::Vector2 touch) {
    Engine::Vector2 d = touch - pivotPos;
    float a = 0;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len >= 1e-15f) {
        float cosA = std::clamp(d.y / len, -1.0f, 1.0f);  // against the screen's up
        // acos gives 0 to 180 without a side, so the sign comes from d.x: a touch straight left of
        // the centre is 90, straight right is -90.
        a = std::acos(cosA) * Engine::Mathf::Rad2Deg;
        if (d.x > 0) a = -a;
    }
    // The first event after a drag start only sets the reference.
    float delta = prevAngle == 0 ? 0 : a - prevAngle;
    prevAngle = a;
    // Takes the short way across the bottom: from 170 to -170 the raw change is -340, which
    // becomes 20.
    if (delta > 180) delta -= 360;
    else if (delta < -180) delta += 360;
    float next = angle + delta;
    next = isLooping ? std::fmod(next + 360, 360.0f) : std::clamp(next, min, max);
    ApplyAngle(next);
}

void UIWheel::ApplyAngle(float newAngle) {
    SetAngle(newAngle);
    value = MyMathf::Normalize(1, -1, min, max, newAngle);
    trigger.Invoke();
}

void UIWheel::SetAngle(float newAngle) {
    angle = newAngle;
    if (!pivot) return;
    Engine::Vector3 e = pivot->localEulerAngles();
    pivot->SetLocalEulerAngles(Engine::Vector3(e.x, e.y, newAngle));
}

void UIWheel::SetValue(float newValue) {
    value = newValue;
    // Inverts the value's scale: with limits -360 and 360, a value of 0.5 gives the fraction 0.25
    // and the angle -180.
    SetAngle(min + (max - min) * std::clamp((newValue - 1) / (-1 - 1), 0.0f, 1.0f));
    trigger.Invoke();
}

void UIWheel::Update() {
    if (isPressed || !isLerp) return;
    float gap = std::fabs(angle - defValue);
    // Each step covers only a share of the gap, so the last degree is snapped; at a gap of zero
    // the trigger falls silent.
    if (gap > 1) {
        ApplyAngle(angle + (defValue - angle) * std::clamp(MnTime::unscaledDeltaTime * lerpSpeed, 0.0f, 1.0f));
    } else if (gap > 0) {
        ApplyAngle(defValue);
    }
}

unsigned TouchPointer::HandledEvents() const { return kDown | kDrag; }

void TouchPointer::OnDrag(Engine::Vector2 touch) {
    Engine::Camera* cam = Engine::Camera::main();
    if (!cam || !target) return;
    target->SetPosition(cam->ScreenToWorldPoint(Engine::Vector3(touch.x, touch.y, 0)));
}

} // namespace Game
