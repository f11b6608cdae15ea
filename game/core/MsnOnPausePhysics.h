#pragma once
// Freezes its object's body (and a set of components) on a bus message (sub-type, flag) and
// raises an event after each change. Until the bus listener base is in, the bus (or a test)
// delivers through OnMessage.
#include <string>

#include "engine/core/Event.h"
#include "game/core/PhysicsFreeze.h"

namespace Game {

class MsnOnPausePhysics : public Engine::Component {
    ROADVEX_TYPE(MsnOnPausePhysics)
public:
    std::string eventType;
    std::string subType;
    bool workDisabled = true;
    PhysicsFreeze freeze;
    bool isPaused = false;
    Engine::Event<> onPause;
    Engine::Event<> onUnPause;

    void Pause(bool value);
    // A message (sub-type, flag) under `eventType`: only its own sub-type counts.
    void OnMessage(const std::string& messageSubType, bool flag);

    // Looks its body up on every enable (in place of registering on the bus).
    void OnEnable() override;
};

} // namespace Game
