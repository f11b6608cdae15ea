#pragma once
// A number for scene wiring.
#include "engine/core/Component.h"

namespace Game {

class InfoFloat : public Engine::Component {
    ROADVEX_TYPE(InfoFloat)
public:
    float _float = 0.0f;
};

} // namespace Game
