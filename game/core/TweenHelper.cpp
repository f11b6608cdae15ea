/*
 * Each run cancels its own pending call and may schedule the opposite one by name, so at most one
 * call per direction waits.
 */
#include "game/core/TweenHelper.h"

namespace Game {

namespace {
constexpr const char* kForward = "PlayForward";
constexpr const char* kReverse = "PlayReverse";
} // namespace

void TweenHelper::PlayForward() {
    CancelInvoke(kForward);
    if (!uiTweener) return;
    uiTweener->PlayForward();
    if (autoReverse) {
        CancelInvoke(kReverse);
        // A duration of 0.5 and a delay of 2 reverse after 2.5 seconds.
        Invoke(kReverse, [this] { PlayReverse(); }, uiTweener->duration + reverseDelay);
    }
}

void TweenHelper::PlayReverse() {
    CancelInvoke(kReverse);
    if (!uiTweener) return;
    uiTweener->PlayReverse();
    if (autoForward) {
        CancelInvoke(kForward);
        Invoke(kForward, [this] { PlayForward(); }, uiTweener->duration + forwardDelay);
    }
}

void TweenHelper::OnDisable() {
    PlayReverse();
    // Must follow PlayReverse, which may just have scheduled a forward run.
    CancelInvoke(kForward);
    CancelInvoke(kReverse);
}

} // namespace Game
