// Mixing 32 playing sources (mono and stereo, pitched, through mixer groups) into one second
// of 48 kHz stereo. Goal: at most 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

// The clips and sources are set up once, before the timed loop, so an iteration costs only the
// mixing of one second into the same buffer.
static void BM_AudioMix32SourcesOneSecond(benchmark::State& state) {
    Runtime::Reset();
    auto mixer = AudioMixer::CreateDefault();
    mixer->SetFloat("effects", -6);
    std::vector<float> mono(22050), stereo(2 * 44100);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = std::sin(i * 0.05f) * 0.2f;
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = std::sin(i * 0.03f) * 0.2f;
    auto monoClip = std::make_shared<AudioClip>("mono", 1, 22050, mono);
    auto stereoClip = std::make_shared<AudioClip>("stereo", 2, 44100, stereo);
    for (int i = 0; i < 32; ++i) {
        auto* go = GameObject::Create("Source");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        // Even sources play the stereo clip and odd ones the mono clip, 16 of each; the same
        // parity below routes mono to "effects" and stereo to "objects".
        s->SetClip(i % 2 ? monoClip : stereoClip);
        // Each clip holds one second of sound, so without looping the sources would run out and
        // later iterations would mix fewer of them.
        s->loop = true;
        // Pitches climb from 0.8 for the first source to 1.42 for the last, so no two sources step
        // through their clip at the same rate.
        s->SetPitch(0.8f + 0.02f * i);
        s->SetOutputAudioMixerGroup(mixer->FindGroup(i % 2 ? "effects" : "objects"));
        s->Play();
    }
    std::vector<float> out(AudioSystem::kRate * AudioSystem::kChannels);
    for (auto _ : state) {
        // In the blocks a frame asks for (1/60 s), as the game mixes.
        for (int done = 0; done < AudioSystem::kRate; done += 800) AudioSystem::Mix(out.data() + done * 2, 800);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["playing"] = AudioSystem::playingCount();
    Runtime::Reset();
}
BENCHMARK(BM_AudioMix32SourcesOneSecond)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
