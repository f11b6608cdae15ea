// The Showroom with 2,000 extra boxes at 1280x720 offscreen: the frame of each weather change
// through Sunny -> Storm -> Blizzard -> Mist -> Clear (first time and again; worst and median),
// and the steady frame in Storm against Clear. Each change frame is reported beside the plain
// frame before it. The change frames are measured with the scene loaded as the game loads it
// (its shaders warmed up) and built without a load (warmup:0, each program built on first use);
// the warm-up's own cost is measured apart. Mesa keeps finished shaders on disk between runs;
// MESA_SHADER_CACHE_DISABLE=true gives a first run's figures.
// On llvmpipe run it with LP_NUM_THREADS=8 (set here when the caller has not).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/scenes/ShowroomScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/environment/WeatherShaderWarmUp.h"

using namespace Engine;
using Game::WeatherType;

namespace {

constexpr int kBenchScene = 900;

// `load`: through the scene manager, as the game loads a scene (the load warms up the shaders).
bool OpenShowroom(benchmark::State& state, WeatherType weather, int variation, bool load = false) {
    if (!OpenBenchWindow(state)) return false;
    Content::ShowroomOptions options{.hour = 13, .weather = weather, .variation = variation, .extraBoxes = 2000};
    if (load) {
        SceneManager::RegisterScene(kBenchScene, "WeatherBench", [options](Scene&) { Content::BuildShowroom(options); });
        SceneManager::LoadScene(kBenchScene);
    } else {
        Content::BuildShowroom(options);
    }
    for (int i = 0; i < 30; ++i) Runtime::Step();
    Graphics::Finish();
    return true;
}

void Close() {
    Runtime::Reset();
    Window::Close();
}

} // namespace

static void BM_WeatherChangeFrame(benchmark::State& state) {
    if (!OpenShowroom(state, WeatherType::Sunny, 0, state.range(0) != 0)) return;
    struct Change {
        WeatherType weather;
        int variation;
    };
    const Change tour[] = {{WeatherType::Rainy, 1}, {WeatherType::Snowy, 1}, {WeatherType::Foggy, 0}, {WeatherType::Sunny, 0}};
    // Each change frame is set against the plain frame just before it: on a software renderer
    // the plain frame alone can pass the goal, and the difference is what the change costs.
    auto frame = [] {
        auto t0 = std::chrono::steady_clock::now();
        Runtime::Step();
        Graphics::Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    std::vector<double> ms, plain, excess, firstSettle, againSettle;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round)
            for (const Change& c : tour) {
                auto* weather = Game::TOD_WeatherManager::Find();
                double before = frame();
                auto t0 = std::chrono::steady_clock::now();
                weather->rSetWeather(static_cast<int>(c.weather), c.variation, false);
                Runtime::Step();
                Graphics::Finish();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                plain.push_back(before);
                excess.push_back(ms.back() - before);
                // The change goes on in the frames after it (wet and snowy surfaces, a flash);
                // its worst frame is kept, each frame timed whole.
                double settle = 0;
                for (int i = 0; i < 30; ++i) settle = std::max(settle, frame());  // let the change settle before the next
                (round == 0 ? firstSettle : againSettle).push_back(settle);
            }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["median_ms"] = median(ms);
    // The first round meets each weather for the first time; the second has seen them all.
    size_t half = ms.size() / 2;
    std::vector<double> first(ms.begin(), ms.begin() + half), again(ms.begin() + half, ms.end());
    state.counters["first_worst_ms"] = *std::max_element(first.begin(), first.end());
    state.counters["first_median_ms"] = median(first);
    state.counters["again_worst_ms"] = *std::max_element(again.begin(), again.end());
    state.counters["again_median_ms"] = median(again);
    state.counters["first_settle_worst_ms"] = *std::max_element(firstSettle.begin(), firstSettle.end());
    state.counters["again_settle_worst_ms"] = *std::max_element(againSettle.begin(), againSettle.end());
    state.counters["first_storm_ms"] = ms[0];
    state.counters["plain_median_ms"] = median(plain);
    state.counters["excess_median_ms"] = median(excess);
    state.counters["excess_worst_ms"] = *std::max_element(excess.begin(), excess.end());
    Close();
}
BENCHMARK(BM_WeatherChangeFrame)->ArgNames({"warmup"})->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the scene load spends building the programs its weather can reach.
static void BM_WeatherShaderWarmUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Built and not yet drawn, as the load leaves it.
        if (!OpenBenchWindow(state)) return;
        Content::BuildShowroom({.hour = 13, .weather = WeatherType::Sunny, .variation = 0, .extraBoxes = 2000});
        const auto& presets = Game::TOD_WeatherManager::Find()->weatherPresets;
        state.ResumeTiming();
        int built = Game::WarmUpWeatherShaders(presets);
        Graphics::Finish();
        state.PauseTiming();
        state.counters["programs"] = built;
        Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WeatherShaderWarmUp)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_WeatherSteadyFrame(benchmark::State& state) {
    bool storm = state.range(0) != 0;
    if (!OpenShowroom(state, storm ? WeatherType::Rainy : WeatherType::Sunny, storm ? 1 : 0)) return;
    for (int i = 0; i < 300; ++i) Runtime::Step();  // past the rain's fade-in
    Graphics::Finish();
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) Runtime::Step();
        Graphics::Finish();
    }
    state.counters["frame_ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * 30,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Close();
}
BENCHMARK(BM_WeatherSteadyFrame)->ArgNames({"storm"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
