#pragma once
// Fades of an audio source's volume and of a mixer's exposed parameter, as tasks the caller
// starts on a host component. Frame steps are game (scaled) time.
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Engine {
class AudioSource;
class AudioMixer;
}

namespace Utilities {

class AudioExtensions {
public:
    static Engine::Routine FadeOut(Engine::AudioSource* audioSource, float FadeTime);
    // The target is kept within 0..1: a source's volume never goes above 1, so a higher target
    // would never be reached.
    static Engine::Routine FadeIn(Engine::AudioSource* audioSource, float FadeTime, float volume);
    static Engine::Routine StartFade(std::shared_ptr<Engine::AudioMixer> audioMixer, std::string exposedParam, float duration, float targetVolume);
};

} // namespace Utilities
