#pragma once
// A pair of flags for scene wiring.
#include "engine/core/Component.h"

namespace Game {

class InfoBool : public Engine::Component {
    ROADVEX_TYPE(InfoBool)
public:
    bool _true = true;
    bool _false = false;
};

} // namespace Game
