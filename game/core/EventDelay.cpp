/*
 * Gives each call its own coroutine, which picks the real or the scaled clock as its wait begins.
 */
#include "game/core/EventDelay.h"

#include "game/core/CoroutineUtils.h"

namespace Game {

void EventDelay::Call() { StartCoroutine(Wait()); }

Engine::Routine EventDelay::Wait() {
    if (isUnscaled) co_await CoroutineUtils::WaitForUnscaledSeconds(delayTime);
    else co_await Engine::WaitForSeconds(delayTime);
    delayedCall.Invoke();
}

} // namespace Game
