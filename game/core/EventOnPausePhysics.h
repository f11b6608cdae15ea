#pragma once
// Freezes its object's body (and a set of components) while the game clock is paused.
#include "game/core/PhysicsFreeze.h"

namespace Game {

class EventOnPausePhysics : public Engine::Component {
    ROADVEX_TYPE(EventOnPausePhysics)
public:
    PhysicsFreeze freeze;  // `scripts` is scene configuration

    // Applies the game clock's present pause state.
    void OnPause();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

} // namespace Game
