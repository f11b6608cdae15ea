#pragma once
// Freezes its object's body (and a set of components) on a bus message (sub-type, flag) and
// raises an event after each change. It registers when it comes to life (with `workDisabled`)
// or through MsnRegister, never on being enabled: its enable step only looks up the body.
#include <string>

#include "engine/core/Event.h"
#include "game/core/MsnBase.h"
#include "game/core/PhysicsFreeze.h"

namespace Game {

class MsnOnPausePhysics : public MsnBase {
    ROADVEX_TYPE(MsnOnPausePhysics)
public:
    PhysicsFreeze freeze;
    bool isPaused = false;
    Engine::Event<> onPause;
    Engine::Event<> onUnPause;

    void Pause(bool value);

    void Register(bool value) override;
    void Receive(const std::string& sub, bool flag);

    void OnEnable() override;
};

} // namespace Game
