#pragma once
// Turns its object by drag input within pitch and heading limits.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Game {

class RotateCam : public Engine::Component {
    ROADVEX_TYPE(RotateCam)
public:
    float speed = 1;
    Engine::Vector2 min;  // x pitch, y heading
    Engine::Vector2 max;

    void Rotate(Engine::Vector3 delta);
};

} // namespace Game
