/*
 * Forwards sound calls to the AudioSource found in Awake, and does nothing to the source when
 * there is none. Pitch changes are computed from defaultPitch, which Awake reads from the source
 * and SetAudio replaces, so repeated calls do not add up.
 */
#include "game/core/AudioSourceX.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void AudioSourceX::Awake() {
    source = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    if (source) defaultPitch = source->pitch();
}

void AudioSourceX::Play() {
    if (source && gameObject()->activeSelf() && source->enabled()) source->Play();
}

void AudioSourceX::Stop() {
    if (source) source->Stop();
}

void AudioSourceX::Pitch(float value) {
    if (!source) return;
    float v = std::clamp(value, -maxPitchPercent, maxPitchPercent);
    // With a defaultPitch of 1.5, a value of 0.2 gives 1.8. The clamp needs maxPitchPercent to be
    // zero or more.
    source->SetPitch(defaultPitch + defaultPitch * v);
}

void AudioSourceX::SetClip(Engine::AudioClipPtr clip) {
    if (source) source->SetClip(std::move(clip));
}

void AudioSourceX::SetAudio(Engine::AudioClipPtr clip, float pitch) {
    Engine::Debug::Log(gameObject()->name());
    SetClip(std::move(clip));
    // Must come before Pitch(0), which writes defaultPitch unchanged to the source.
    defaultPitch = pitch;
    Pitch(0);
    if (source && source->playOnAwake) Play();
}

void AudioSourceX::Activate(bool value) { gameObject()->SetActive(value); }

void AudioSourceX::ActivateWay(bool condition, bool value) {
    if (gameObject()->activeSelf() == condition) gameObject()->SetActive(value);
}

void AudioSourceX::Enable(bool value) {
    if (source) source->SetEnabled(value);
}

} // namespace Game
