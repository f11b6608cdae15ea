// The Showroom with 2,000 extra boxes at 1280x720 offscreen: the frame of each weather change
// through Sunny -> Storm -> Blizzard -> Mist -> Clear (first time and again; worst and median),
// and the steady frame in Storm against Clear. Each change frame is reported beside the plain
// frame before it.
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
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "game/environment/TOD_WeatherManager.h"

using namespace Engine;
using Game::WeatherType;

namespace {

bool OpenShowroom(benchmark::State& state, WeatherType weather, int variation) {
    if (!OpenBenchWindow(state)) return false;
    Content::BuildShowroom({.hour = 13, .weather = weather, .variation = variation, .extraBoxes = 2000});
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
    if (!OpenShowroom(state, WeatherType::Sunny, 0)) return;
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
    std::vector<double> ms, plain, excess;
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
                for (int i = 0; i < 30; ++i) Runtime::Step();  // let the change settle before the next
                Graphics::Finish();
            }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["median_ms"] = median(ms);
    state.counters["first_storm_ms"] = ms[0];
    state.counters["plain_median_ms"] = median(plain);
    state.counters["excess_median_ms"] = median(excess);
    state.counters["excess_worst_ms"] = *std::max_element(excess.begin(), excess.end());
    Close();
}
BENCHMARK(BM_WeatherChangeFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
