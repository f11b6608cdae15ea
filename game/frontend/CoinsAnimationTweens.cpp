/*
 * Resets the coins and label, then runs a coroutine that waits a second, plays the tweens and
 * counts up for two seconds while the cash sound loops.
 */
#include "game/frontend/CoinsAnimationTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AudioSourceX.h"
#include "game/core/MnAudio.h"

namespace Game {

void CoinsAnimationTweens::Play() {
    if (valueLabel) valueLabel->SetText("0");
    for (auto& t : tweens) {
        if (!t) continue;
        t->gameObject()->SetActive(true);
        t->ResetToBeginning();
    }
    StartCoroutine(PlayTask());
}

void CoinsAnimationTweens::SetCoinsVisible(bool value) {
    for (auto& t : tweens)
        if (t) t->gameObject()->SetActive(value);
}

Engine::Routine CoinsAnimationTweens::PlayTask() {
    co_await Engine::WaitForSeconds(1);
    for (auto& t : tweens)
        if (t) t->PlayForward();
    auto* audio = MnAudio::Find();
    if (audio && audio->cashLoop) audio->cashLoop->Play();
    double start = Engine::Time::unscaledTimeAsDouble();
    while (true) {
        co_await Engine::WaitForEndOfFrame();
        double elapsed = Engine::Time::unscaledTimeAsDouble() - start;
        // Half a second in, the label shows 250. The clamp makes the last frame read exactly 1000
        // even when it falls past two seconds.
        if (valueLabel) valueLabel->SetText(std::to_string(std::lround(std::min(elapsed / 2, 1.0) * 1000)));
        if (elapsed >= 2) break;
    }
    // Looked up again because the audio manager may have gone during the waits.
    audio = MnAudio::Find();
    if (audio && audio->cashLoop) audio->cashLoop->Stop();
}

} // namespace Game
