#include "game/core/MsnOnPausePhysics.h"

namespace Game {

void MsnOnPausePhysics::OnEnable() { freeze.rigid = Engine::Ref<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>()); }

void MsnOnPausePhysics::Pause(bool value) {
    isPaused = value;
    freeze.Apply(value);
    // Raised on every message, also when the state does not change.
    if (value) onPause.Invoke();
    else onUnPause.Invoke();
}

void MsnOnPausePhysics::OnMessage(const std::string& messageSubType, bool flag) {
    if (messageSubType == subType) Pause(flag);
}

} // namespace Game
