#pragma once
// The wrapper the game's sound code plays through: plays only while its object is shown and its
// source enabled, and sets pitch as a share of the source's own pitch.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Game {

class AudioSourceX : public Engine::Component {
    ROADVEX_TYPE(AudioSourceX)
public:
    Engine::Ref<Engine::AudioSource> source;  // the source on its object, found when it comes to life
    float maxPitchPercent = 1;
    float defaultPitch = 1;

    void Play();
    void Stop();
    // pitch = defaultPitch + defaultPitch * value, value limited to +-maxPitchPercent.
    void Pitch(float value);
    void SetClip(Engine::AudioClipPtr clip);
    // An audio record (a clip and its pitch): logs its object's name, takes both and plays when
    // the source plays on awake.
    template <class Record>
    void SetAudio(const Record& record) { SetAudio(record.clip, record.pitch); }
    void SetAudio(Engine::AudioClipPtr clip, float pitch);
    void Activate(bool value);
    // Sets its object's own active flag to `value` only when it equals `condition`.
    void ActivateWay(bool condition, bool value);
    void Enable(bool value);

    void Awake() override;
};

} // namespace Game
