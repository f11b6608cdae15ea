// Frames per second (sustained) of the showroom with 2,000 extra lit boxes at 1280x720, offscreen, at high and
// low quality, and of the plain showroom for comparison; by day also with the sun's shadows none, hard and soft
// (the sky's sun is soft; the low level casts none), unsynced and synced: the synced figures
// show the shadows' own work, the unsynced ones also what a software renderer loses when
// sampling the map forces it to finish the frame drawn before.
// On llvmpipe run it with LP_NUM_THREADS=8 (set here when the caller has not).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <cstdlib>
#include <string>

#include "content/scenes/ShowroomScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/sky/Sky.h"
#include "engine/window/Window.h"

using namespace Engine;

static void BM_ShowroomFrame(benchmark::State& state) {
    if (!OpenBenchWindow(state)) return;
    QualitySettings::SetQualityLevel(state.range(2) ? 0 : 2);  // each run its own level: the last one's stays set
    Content::BuildShowroom({.hour = 16.5f, .weather = state.range(1) != 0 ? Game::WeatherType::Rainy : Game::WeatherType::Sunny, .variation = state.range(1) != 0 ? 1 : 0, .extraBoxes = static_cast<int>(state.range(0))});
    Sky::instance()->sunLight()->shadows = static_cast<LightShadows>(state.range(4));
    for (int i = 0; i < 30; ++i) Runtime::Step();  // warm up: shaders, uploads, rain
    Graphics::Finish();
    // Frames in blocks of 30 that end with every draw done: the renderer may work on one frame
    // while the next is being prepared, as it does in play, but nothing is left uncounted.
    // With `synced` every frame waits for its own draws, the worst case of a window's swap.
    const int kBlock = state.range(3) ? 1 : 30;
    for (auto _ : state) {
        for (int i = 0; i < kBlock; ++i) Runtime::Step();
        Graphics::Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlock, benchmark::Counter::kIsRate);
    state.counters["draws"] = Graphics::stats().drawCalls;
    state.counters["renderers"] = Graphics::stats().renderersDrawn;
    Runtime::Reset();
    Window::Close();
}
BENCHMARK(BM_ShowroomFrame)
    ->ArgNames({"boxes", "rain", "low", "synced", "shadows"})
    ->Args({2000, 1, 0, 0, 2})
    ->Args({2000, 1, 1, 0, 2})
    ->Args({2000, 1, 0, 1, 2})
    ->Args({0, 1, 0, 0, 2})
    ->Args({2000, 0, 0, 0, 0})
    ->Args({2000, 0, 0, 0, 1})
    ->Args({2000, 0, 0, 0, 2})
    ->Args({2000, 0, 0, 1, 0})
    ->Args({2000, 0, 0, 1, 1})
    ->Args({2000, 0, 0, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

BENCHMARK_MAIN();
