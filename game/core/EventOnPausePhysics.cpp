/*
 * Passes the pause state on to `freeze`, at each pause notice and once in Start.
 */
#include "game/core/EventOnPausePhysics.h"

#include "game/core/MnTime.h"

namespace Game {

void EventOnPausePhysics::Awake() {
    listener_ = MnTime::OnPause.AddListener(this, [this] { OnPause(); });
}

void EventOnPausePhysics::Start() {
    freeze.rigid = Engine::Ref<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>());
    // Comes after the body lookup, so an object that starts in a paused game is frozen too.
    OnPause();
}

void EventOnPausePhysics::OnDestroy() {
    if (listener_) MnTime::OnPause.RemoveListener(listener_);
}

void EventOnPausePhysics::OnPause() { freeze.Apply(MnTime::isPaused); }

} // namespace Game
