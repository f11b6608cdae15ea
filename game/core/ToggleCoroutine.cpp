/*
 * The repeating call is tied to the enabled state by its name, which the start, the check and the
 * cancel must share.
 */
#include "game/core/ToggleCoroutine.h"

#include "engine/core/GameObject.h"

namespace Game {

namespace {
constexpr const char* kFlip = "Flip";
} // namespace

void ToggleCoroutine::OnEnable() {
    if (target) target->SetActive(startState);
    // Keeps a second schedule from being added.
    if (IsInvoking(kFlip)) return;
    InvokeRepeating(kFlip, [this] {
        if (target) target->SetActive(!target->activeSelf());
    }, toggleTime, toggleTime);
}

void ToggleCoroutine::OnDisable() { CancelInvoke(kFlip); }

} // namespace Game
