/*
 * Routes each car sound to a slot of AudioSources: one-shots play the source, and lasting sounds
 * switch its object on or off. A missing component or slot stays silent.
 */
#include "game/race/EffectsAudio.h"

#include "game/core/AudioSourceX.h"
#include "engine/core/GameObject.h"
#include "game/race/AudioSources.h"
#include "game/race/RacingBody.h"

namespace Game {

void EffectsAudio::Awake() {
    if (!audioSources) audioSources = GetComponent<AudioSources>();
    // The car gets its link to this component here.
    if (auto* car = GetComponentInParent<RacingBody>(true)) car->effectsAudio = this;
}

void EffectsAudio::EnginePitch(float value) {
    if (auto* s = audioSources ? audioSources->At(Engine_) : nullptr) s->Pitch(value);
}

void EffectsAudio::PlayOnce(int slot) {
    // The wrapper plays only on a shown object with its source enabled.
    if (auto* s = audioSources ? audioSources->At(size_t(slot)) : nullptr) s->Play();
}

void EffectsAudio::Switch(int slot, bool on) {
    auto* s = audioSources ? audioSources->At(size_t(slot)) : nullptr;
    // Acts only on a change, so a call repeated every frame does not activate a playing sound
    // again.
    if (s && s->gameObject()->activeSelf() != on) s->Activate(on);
}

void EffectsAudio::SpeedBreak(bool on) {
    if (on) Switch(Brake, true);
}

} // namespace Game
