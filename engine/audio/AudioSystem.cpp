/*
 * Mixes the registered sources at the end of each frame and queues the result on an SDL device, or
 * discards it on the null device. The first use of S() in a runtime generation hooks Pump into the
 * frame; Pump works out how many frames are due and has Mix render them into a reused buffer.
 * Sources come in through Register and leave through Unregister, or when Mix finds them finished
 * or gone. The chosen output lives outside the per-generation state, so a new generation drops the
 * sources but keeps the device.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// ALSA prints every failed probe of a missing sound card on stderr; the game says it once itself.
// SDL loads the library at run time, so its error handler is set through the same library.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Has to run before SDL probes for devices, or the messages are already out. It tries once per
// process, whether or not the library is found.
void SilenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept open: the handler lives in the library's state, which must outlast SDL's use of it.
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"))) set(&QuietAlsa);
}

// The SDL output, fed from the main thread through SDL's queue.
struct SdlOutput {
    // SDL returns 0 when an open fails, so 0 also stands for no device.
    SDL_AudioDeviceID device = 0;
    bool subsystem = false;

    // Tries the normal driver, then the dummy one. The subsystem flag records that Close has a
    // shutdown to do.
    bool Open() {
        SilenceAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            subsystem = true;
            if (OpenDevice()) return true;
            Debug::LogWarning(std::string("Audio device did not open (") + SDL_GetError() + "); trying the dummy driver");
            SDL_AudioQuit();
        }
        if (SDL_AudioInit("dummy") == 0) {
            subsystem = true;
            if (OpenDevice()) return true;
        }
        Debug::LogWarning(std::string("No audio output (") + SDL_GetError() + "); sound goes to the null device");
        Close();
        return false;
    }
    bool OpenDevice() {
        SDL_AudioSpec want{}, have{};
        want.freq = AudioSystem::kRate;
        want.format = AUDIO_F32SYS;
        want.channels = AudioSystem::kChannels;
        want.samples = 1024;
        // The final 0 allows no changes to the wanted format, so SDL converts for the hardware and
        // the mixer can count on kRate stereo floats. With no callback set, the device plays from
        // its queue.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device) return false;
        // SDL opens devices paused; without this the queue would fill and never drain.
        SDL_PauseAudioDevice(device, 0);
        return true;
    }
    // The device goes before the subsystem it belongs to. Resetting both fields makes a second
    // call harmless.
    void Close() {
        if (device) SDL_CloseAudioDevice(device);
        device = 0;
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
    // SDL counts bytes, and a stereo float frame takes 8: 23040 bytes are 2880 frames.
    int QueuedFrames() const { return static_cast<int>(SDL_GetQueuedAudioSize(device) / (sizeof(float) * AudioSystem::kChannels)); }
    void Queue(const std::vector<float>& buf, int frames) { SDL_QueueAudio(device, buf.data(), static_cast<Uint32>(frames * AudioSystem::kChannels * sizeof(float))); }
};

struct State {
    unsigned long long generation = 0;
    std::vector<Ref<AudioSource>> sources;
    std::vector<float> buffer;
    double pending = 0;  // frames owed to the null device
};

AudioBackend g_backend = AudioBackend::Null;
SdlOutput g_sdl;

void Pump();

State& S() {
    static State s;
    // The hook is added once per generation, on first use. The buffer is left alone because its
    // contents are overwritten before use.
    if (s.generation != Runtime::Generation()) {
        s.sources.clear();
        s.pending = 0;
        s.generation = Runtime::Generation();
        Runtime::AddHook(HookPhase::FrameEnd, [] { Pump(); }, 0);
    }
    return s;
}

// Renders one frame's worth of sound: what the clock moved on (null device), or what keeps
// the device's queue about 60 ms ahead.
void Pump() {
    State& s = S();
    int frames;
    if (g_backend == AudioBackend::Sdl) {
        // 2880 frames at 48 kHz. With 2000 still queued 880 are mixed; a fuller queue gives none.
        int target = AudioSystem::kRate * 6 / 100;
        frames = std::max(0, target - g_sdl.QueuedFrames());
    } else {
        // The fraction is carried over so that rounding never slows playback: 484.8 frames owed
        // mix 484 now and leave 0.8 for the next call.
        s.pending += static_cast<double>(Time::unscaledDeltaTime()) * AudioSystem::kRate;
        frames = static_cast<int>(s.pending);
        s.pending -= frames;
    }
    if (frames <= 0) return;
    // The buffer only grows, so it may be longer than this mix; that is why Queue is given the
    // frame count.
    if (s.buffer.size() < static_cast<size_t>(frames) * AudioSystem::kChannels) s.buffer.resize(static_cast<size_t>(frames) * AudioSystem::kChannels);
    AudioSystem::Mix(s.buffer.data(), frames);
    if (g_backend == AudioBackend::Sdl) g_sdl.Queue(s.buffer, frames);
}

// At distance 8 with minDistance 2 the attenuation is 0.25, and a spatialBlend of 0.5 moves it
// halfway back to full, 0.625. Without a listener the source plays at full level.
float Attenuation(AudioSource& src, AudioListener* listener) {
    if (src.spatialBlend <= 0 || !listener) return 1.0f;
    float d = Vector3::Distance(src.transform()->position(), listener->transform()->position());
    float att = d <= src.minDistance ? 1.0f : (d >= src.maxDistance ? 0.0f : src.minDistance / d);
    float blend = std::min(src.spatialBlend, 1.0f);
    return 1.0f + (att - 1.0f) * blend;
}

} // namespace

AudioBackend AudioSystem::Open(AudioBackend wanted) {
    // Shuts an earlier SDL device first, so reopening does not leave it running.
    Close();
    if (wanted == AudioBackend::Sdl && g_sdl.Open()) g_backend = AudioBackend::Sdl;
    else g_backend = AudioBackend::Null;
    return g_backend;
}

AudioBackend AudioSystem::backend() { return g_backend; }

void AudioSystem::Close() {
    if (g_backend == AudioBackend::Sdl) g_sdl.Close();
    g_backend = AudioBackend::Null;
}

// Play calls this each time, so a source already listed is ignored; listed twice, it would sound
// twice and run at double speed.
void AudioSystem::Register(AudioSource* src) {
    auto& v = S().sources;
    for (auto& r : v)
        if (r.Get() == src) return;
    v.emplace_back(src);
}

void AudioSystem::Unregister(AudioSource* src) {
    std::erase_if(S().sources, [src](const Ref<AudioSource>& r) { return !r || r.Get() == src; });
}

int AudioSystem::playingCount() {
    int n = 0;
    for (auto& r : S().sources)
        if (r && r->isPlaying()) ++n;
    return n;
}

void AudioSystem::Mix(float* out, int frames) {
    State& s = S();
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    bool paused = AudioListener::pause();
    float master = AudioListener::volume();
    AudioListener* listener = AudioListener::main();
    for (size_t i = 0; i < s.sources.size(); ++i) {
        AudioSource* src = s.sources[i].Get();
        if (!src || !src->isActiveAndEnabled() || !src->isPlaying()) continue;
        // Skipped without advancing, so the source goes on from the same spot once the listener
        // pause ends.
        if (paused && !src->ignoreListenerPause) continue;
        float gain = master * Attenuation(*src, listener);
        if (auto& g = src->outputAudioMixerGroup()) gain *= g->gain();
        // A silent source still moves on, so it ends on time and is in the right place when it
        // becomes audible again.
        if (gain <= 0.0f || src->mute) src->Advance(frames, kRate);
        else src->Render(out, frames, kRate, gain);
    }
    // Paused sources stay listed, because UnPause does not register them again.
    std::erase_if(s.sources, [](const Ref<AudioSource>& r) { return !r || (!r->isPlaying() && !r->isPaused()); });
}

} // namespace Engine
