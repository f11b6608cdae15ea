/*
 * Runs two coroutines: PlayThunderRandom waits and calls PlayLightning, which starts the sound and
 * a LightningBolt that flashes the light. Both work around baseIntensity_, read in OnEnable, and
 * StopLightning ends them and puts that intensity back.
 */
#include "game/environment/TOD_Lightning.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "game/environment/TOD_WeatherManager.h"
#include "utilities/audio/SoundManagerBase.h"

namespace Game {

using Utilities::Audio::SoundManagerBase;

namespace {
// From the weather's own stream when it keeps one.
template <class T> T Draw(T min, T max) {
    // For whole numbers max is left out, which lets the colour draw below pass the list size as
    // its max.
    auto* w = TOD_WeatherManager::Find();
    return w ? w->RandomRange(min, max) : Engine::Random::Range(min, max);
}
} // namespace

void TOD_Lightning::OnEnable() {
    lighting.Reset(GetComponent<Engine::Light>());
    weatherEffects.Reset(GetComponentInParent<TOD_WeatherEffects>(true));
    // Taken once here: a flash cut short must not leave its peak as the next sequence's base.
    if (lighting) baseIntensity_ = lighting->intensity;
    StartCoroutine(PlayThunderRandom());
}

void TOD_Lightning::OnDisable() { StopLightning(); }

// With the default interval of 10 the wait is drawn between 10 and 20 seconds, before the first
// bolt too.
Engine::Routine TOD_Lightning::PlayThunderRandom() {
    while (true) {
        co_await Engine::WaitForSeconds(Draw(lightningInterval, 2 * lightningInterval));
        PlayLightning();
        if (!gameObject()->activeInHierarchy()) co_return;
    }
}

void TOD_Lightning::PlayLightning() {
    if (!gameObject()->activeInHierarchy()) return;
    if (weatherEffects && weatherEffects->playSound() && sound) {
        if (auto* manager = SoundManagerBase::Find()) {
            source.Reset(manager->PlaySound(*sound));
            if (source && mixerGroup) source->SetOutputAudioMixerGroup(mixerGroup);
        }
    }
    StartCoroutine(LightningBolt());
}

// A flash without thunder.
void TOD_Lightning::Lightning() { StartCoroutine(LightningBolt()); }

// With a base of 2 and a draw of 1.25 the light jumps to 2.5, holds for 0.05 to 0.1 seconds and
// returns to 2. The light is checked again after the wait because it may have been destroyed
// meanwhile.
Engine::Routine TOD_Lightning::LightningBolt() {
    if (!lighting) co_return;
    lighting->SetEnabled(true);
    int flashes = Draw(2, 5);
    for (int i = 0; i < flashes; ++i) {
        if (!lighting) co_return;
        if (!lightningColors.empty())
            lighting->color = lightningColors[Draw(0, static_cast<int>(lightningColors.size()))];
        lighting->intensity = baseIntensity_ * Draw(1.0f, 1.5f);
        co_await Engine::WaitForSeconds(Draw(0.05f, 0.1f));
        if (!lighting) co_return;
        lighting->intensity = baseIntensity_;
    }
    lighting->SetEnabled(false);
}

void TOD_Lightning::StopLightning() {
    if (source)
        if (auto* manager = SoundManagerBase::Find()) manager->StopSound(source.Get());
    source.Reset();
    // Comes before the light is reset, or a running bolt could brighten it again. It also ends the
    // random loop, so after a direct call lightning resumes only with the next OnEnable.
    StopAllCoroutines();
    if (auto* light = GetComponent<Engine::Light>()) {
        light->intensity = baseIntensity_;
        light->SetEnabled(false);
    }
}

// Reaches the thunder now playing as well as later ones.
void TOD_Lightning::SetMixeGroup(Engine::AudioMixerGroupPtr group) {
    mixerGroup = std::move(group);
    if (source) source->SetOutputAudioMixerGroup(mixerGroup);
}

} // namespace Game
