#include "game/race/EffectsAudio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/race/AudioSources.h"
#include "game/race/RacingBody.h"

namespace Game {

void EffectsAudio::Awake() {
    if (!audioSources) audioSources = GetComponent<AudioSources>();
    if (auto* car = GetComponentInParent<RacingBody>(true)) car->effectsAudio = this;
}

void EffectsAudio::EnginePitch(float value) {
    auto* s = audioSources ? audioSources->At(Engine_) : nullptr;
    if (!s || !s->source) return;
    float change = std::clamp(value, -s->maxPitchPercent, s->maxPitchPercent);
    s->source->SetPitch(s->defaultPitch * (1 + change));
}

void EffectsAudio::PlayOnce(int slot) {
    auto* s = audioSources ? audioSources->At(size_t(slot)) : nullptr;
    // Plays only on a live object with its source enabled.
    if (!s || !s->source || !s->source->gameObject()->activeSelf() || !s->source->enabled()) return;
    s->source->Play();
}

void EffectsAudio::Switch(int slot, bool on) {
    auto* s = audioSources ? audioSources->At(size_t(slot)) : nullptr;
    if (!s || !s->source) return;
    auto* go = s->source->gameObject();
    if (go->activeSelf() != on) go->SetActive(on);
}

void EffectsAudio::SpeedBreak(bool on) {
    if (on) Switch(Brake, true);
}

} // namespace Game
