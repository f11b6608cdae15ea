/*
 * Turns each call into its own coroutine, whose wait keeps the `delayTime` it began with.
 */
#include "game/core/DelegateDelay.h"

#include "game/core/CoroutineUtils.h"

namespace Game {

void DelegateDelay::Call() { StartCoroutine(Wait()); }

Engine::Routine DelegateDelay::Wait() {
    co_await CoroutineUtils::WaitForUnscaledSeconds(delayTime);
    onCall.Invoke();
}

} // namespace Game
