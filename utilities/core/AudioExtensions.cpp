/*
 * Moves a volume or mixer parameter a little each frame, suspending between steps and testing its
 * target again after each wait.
 */
#include "utilities/core/AudioExtensions.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Utilities {

using namespace Engine;

Routine AudioExtensions::FadeOut(AudioSource* audioSource, float FadeTime) {
    Ref<AudioSource> src(audioSource);
    if (!src) co_return;
    float start = src->volume();
    while (src && src->volume() > 0) {
        // Steps are a share of the starting volume: from 0.8 over 2 s, a 0.5 s frame takes off
        // 0.2. With no fade time, one step takes off everything.
        float step = FadeTime > 0 ? start * Time::deltaTime() / FadeTime : start;
        src->SetVolume(src->volume() - step);
        co_await NextFrame();
    }
    if (src) src->Stop();
}

Routine AudioExtensions::FadeIn(AudioSource* audioSource, float FadeTime, float volume) {
    Ref<AudioSource> src(audioSource);
    if (!src) co_return;
    float target = Mathf::Clamp01(volume);
    src->Play();
    src->SetVolume(0);
    while (src && src->volume() < target) {
        // FadeTime is the time for a full rise from 0 to 1, so a target of 0.5 takes about half of
        // it.
        float step = FadeTime > 0 ? Time::deltaTime() / FadeTime : 1.0f;
        src->SetVolume(src->volume() + step);
        co_await NextFrame();
    }
}

Routine AudioExtensions::StartFade(std::shared_ptr<AudioMixer> mixer, std::string param, float duration, float targetVolume) {
    float elapsed = 0;
    float start = 0;
    if (mixer && !mixer->GetFloat(param, start)) start = 0;
    while (elapsed < duration) {
        elapsed += Time::deltaTime();
        // The last frame usually overshoots, as in 1.1 s of 1.0 s; the clamp makes t exactly 1
        // there, so the fade ends on targetVolume.
        float t = Mathf::Clamp01(elapsed / duration);
        if (mixer) mixer->SetFloat(param, start + (targetVolume - start) * t);
        co_await NextFrame();
    }
}

} // namespace Utilities
