#pragma once
// A dial or needle turned about z by a value in 0..1.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Game {

class NormalizedAngle : public Engine::Component {
    ROADVEX_TYPE(NormalizedAngle)
public:
    Engine::Vector2 minMax{0, 0};  // angle at 0 in x, at 1 in y
    float curValue = 0.0f;

    void SetNormal(float value);
};

} // namespace Game
