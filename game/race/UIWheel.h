#pragma once
// The on-screen steering wheel: a finger turns it about its centre, the angle limited to one
// full turn each way (or wrapped), and its value goes from 1 at `min` to -1 at `max`. Released,
// it can ease back to its rest angle on real time, so it also returns while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class UIWheel : public Engine::Component, public Engine::UI::PointerHandler {
    ROADVEX_TYPE(UIWheel)
public:
    Engine::Ref<Engine::Transform> pivot;
    float min = -360;
    float max = 360;
    float defValue = 0;
    float angle = 0;  // degrees, counter-clockwise positive
    float value = 0;
    bool isLooping = false;
    bool isLerp = false;
    float lerpSpeed = 3;
    bool isPressed = false;
    float prevAngle = 0;
    Engine::Vector2 pivotPos;
    Engine::Event<> trigger;  // after every change of value

    void OnPress(bool pressed) { isPressed = pressed; }
    void OnDragStart();
    void OnDrag(Engine::Vector2 touch);
    void ApplyAngle(float newAngle);
    void SetAngle(float newAngle);
    void SetValue(float newValue);

    // Also held by the "OnPress" message, so an axis binding can turn it from the keyboard.
    void Awake() override;
    void Update() override;

    unsigned HandledEvents() const override;
    void OnPointerDown(const Engine::UI::PointerEventData&) override { OnPress(true); }
    void OnPointerUp(const Engine::UI::PointerEventData&) override { OnPress(false); }
    void OnBeginDrag(const Engine::UI::PointerEventData&) override { OnDragStart(); }
    void OnDrag(const Engine::UI::PointerEventData& e) override { OnDrag(e.position); }
};

// A marker that follows the touch point, in the world at depth 0 of the current camera.
class TouchPointer : public Engine::Component, public Engine::UI::PointerHandler {
    ROADVEX_TYPE(TouchPointer)
public:
    Engine::Ref<Engine::Transform> target;

    void OnPress(bool pressed, Engine::Vector2 touch) {
        if (pressed) OnDrag(touch);
    }
    void OnDrag(Engine::Vector2 touch);

    unsigned HandledEvents() const override;
    void OnPointerDown(const Engine::UI::PointerEventData& e) override { OnPress(true, e.position); }
    void OnDrag(const Engine::UI::PointerEventData& e) override { OnDrag(e.position); }
};

} // namespace Game
