#pragma once
// Plays a clip through the audio system's mixer. Playback position advances as the mixer
// renders, so a clip ends on time on a real device and on the null device alike.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
    ROADVEX_TYPE(AudioSource)
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr c);  // a new clip stops the old one

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    // Playback speed and pitch; 0 holds the sound still (silent), negative plays backwards.
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // Keeps playing while the listener is paused (menus and their clicks).
    bool ignoreListenerPause = false;
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr g) { group_ = std::move(g); }

    // 0 = flat, 1 = fully attenuated by distance to the listener: min/d beyond minDistance,
    // silent beyond maxDistance.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts from the beginning, or goes on where a Pause left it.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_ && isActiveAndEnabled(); }
    bool isPaused() const { return paused_; }

    float time() const;
    void SetTime(float seconds);
    int timeSamples() const { return static_cast<int>(position_); }

    void OnEnable() override;
    void OnDisable() override;

    // For the mixer: renders `frames` stereo frames into `out` (adding) at `rate` and advances.
    void Render(float* out, int frames, int rate, float gain);
    // Advances without rendering (a silent source).
    void Advance(int frames, int rate);
    double delayFrames = 0;  // frames to wait before sound starts (PlayDelayed)

private:
    AudioClipPtr clip_;
    AudioMixerGroupPtr group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;  // in clip frames
};

} // namespace Engine
