// Frames per second (sustained) of the showroom with 2,000 extra lit boxes at 1280x720, offscreen, at high and
// low quality, and of the plain showroom for comparison; by day also with the sun's shadows none, hard and soft
// (the sky's sun is soft; the low level casts none), unsynced and synced: the synced figures
// show the shadows' own work, the unsynced ones also what a software renderer loses when
// sampling the map forces it to finish the frame drawn before; and the frame facing a low sun
// with and without its rays.
// On llvmpipe run it with LP_NUM_THREADS=8 (set here when the caller has not).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <cstdlib>
#include <string>

#include "content/scenes/ShowroomScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/sky/Sky.h"
#include "engine/sky/SkySunRays.h"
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

// The late-afternoon showroom turned to the low sun, at 1280x720: what the rays add to a frame.
static void BM_SunRaysFrame(benchmark::State& state) {
    if (!OpenBenchWindow(state)) return;
    Content::BuildShowroom({.hour = 17.5f, .weather = Game::WeatherType::Sunny, .variation = 0, .extraBoxes = 2000});
    Camera* cam = Camera::main();
    Vector3 sun = Sky::instance()->SunDirection();
    cam->transform()->SetPosition(Vector3(-4.2f, 2.3f, 5));
    cam->transform()->LookAt(cam->transform()->position() + Vector3(sun.x, sun.y - 0.25f, sun.z) * 100.0f);
    cam->gameObject()->GetComponent<SkySunRays>()->SetEnabled(state.range(0) != 0);
    for (int i = 0; i < 30; ++i) Runtime::Step();
    Graphics::Finish();
    // With `synced` every frame waits for its own draws. The rays read the frame back, which on
    // a software renderer also ends the overlap of one frame's drawing with the next's setup.
    const int kBlock = state.range(1) ? 1 : 30;
    for (auto _ : state) {
        for (int i = 0; i < kBlock; ++i) Runtime::Step();
        Graphics::Finish();
    }
    state.counters["frame_ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlock,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Runtime::Reset();
    Window::Close();
}
BENCHMARK(BM_SunRaysFrame)->ArgNames({"rays", "synced"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
