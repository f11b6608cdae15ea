#include "game/core/MsnOnPausePhysics.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnOnPausePhysics::OnEnable() { freeze.rigid = Engine::Ref<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>()); }

void MsnOnPausePhysics::Register(bool value) { Listen(value, &MsnOnPausePhysics::Receive); }

void MsnOnPausePhysics::Pause(bool value) {
    isPaused = value;
    freeze.Apply(value);
    // Raised on every message, also when the state does not change.
    if (value) onPause.Invoke();
    else onUnPause.Invoke();
}

void MsnOnPausePhysics::Receive(const std::string& sub, bool flag) {
    if (sub == subType) Pause(flag);
}

} // namespace Game
