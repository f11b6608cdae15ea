#pragma once
// The mixer: renders every playing source into the output once per frame. The output is the
// null device by default (headless runs and tests) or an SDL audio device. Everything runs on
// the main thread: the SDL device is fed through its queue, so no source is touched elsewhere.
#include <memory>

namespace Engine {

class AudioSource;

enum class AudioBackend { Null, Sdl };

class AudioSystem {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // Opens the output. SDL falls back to its "dummy" driver when no sound card opens, and to
    // the null device when that fails too. Returns the backend in use.
    static AudioBackend Open(AudioBackend wanted);
    static AudioBackend backend();
    static void Close();

    // Mixes `frames` stereo frames of every playing source into `out` (overwritten) and
    // advances them. The frame hook calls it; the benchmark and tests may too.
    static void Mix(float* out, int frames);
    static int playingCount();

    // For AudioSource.
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
};

} // namespace Engine
