#pragma once
// Maps a value from one range onto another; the scene reads `output`.
#include "engine/core/Component.h"

namespace Game {

class NormalizeValue : public Engine::Component {
    ROADVEX_TYPE(NormalizeValue)
public:
    float minIn = 0.0f, maxIn = 1.0f, minOut = 0.0f, maxOut = 1.0f;
    float output = 0.0f;

    void LerpTo(float value);
};

} // namespace Game
