#pragma once
// Values set on a scene object for the scenes' own wiring; no code reads them.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Game {

class ConstVar : public Engine::Component {
    ROADVEX_TYPE(ConstVar)
public:
    uint8_t _byte = 0;
    float _float = 0.0f;
    int32_t _int = 0;
    std::string _string;
};

} // namespace Game
