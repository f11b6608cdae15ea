#pragma once
// Registers the bus listeners on its object and below when it comes to life, so listeners on
// objects that start hidden (and so never come to life until shown) hear from the start.
#include "engine/core/Component.h"

namespace Game {

class MsnRegister : public Engine::Component {
    ROADVEX_TYPE(MsnRegister)
public:
    bool registerInactive = false;  // also reach listeners on inactive objects

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Game
