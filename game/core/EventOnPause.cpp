/*
 * Turns the clock's pause state into two events: the listener added in Awake rereads `isPaused` on
 * each notice, and OnDestroy removes it.
 */
#include "game/core/EventOnPause.h"

#include "game/core/MnTime.h"

namespace Game {

void EventOnPause::OnPause() {
    if (MnTime::isPaused) onPause.Invoke();
    else onUnpause.Invoke();
}

void EventOnPause::Awake() { listener_ = MnTime::OnPause.AddListener(this, [this] { OnPause(); }); }
void EventOnPause::Start() { OnPause(); }
void EventOnPause::OnDestroy() { MnTime::OnPause.RemoveListener(listener_); }

} // namespace Game
