#pragma once
// A whole number for scene wiring.
#include "engine/core/Component.h"

#include <cstdint>

namespace Game {

class InfoInt : public Engine::Component {
    ROADVEX_TYPE(InfoInt)
public:
    int32_t _int = 0;
};

} // namespace Game
