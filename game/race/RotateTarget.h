#pragma once
// Turntable: drag input with decaying momentum, an optional turn of its own while untouched, and
// a set angle to go to.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Game {

class RotateTarget : public Engine::Component {
    ROADVEX_TYPE(RotateTarget)
public:
    float speed = 1;
    Engine::Vector2 min;
    Engine::Vector2 max;
    bool autoRotate = true;
    Engine::Vector3 autoSpeed;
    bool isSelected = false;
    bool isFocus = false;
    Engine::Vector3 targetEuler;
    Engine::Vector3 lastDelta;

    void Rotate(Engine::Vector3 delta) { lastDelta = lastDelta + delta * speed; }
    void Selected(bool value) { isSelected = isFocus = value; }
    void SetAngle(Engine::Vector3 angle);
    void AutoRotate();
    void RotateNormalized(Engine::Vector3 delta);

    void Start() override;
    void Update() override;
};

} // namespace Game
