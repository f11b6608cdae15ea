// The highway race with 60 live traffic cars made from the real templates, sensors included.
// BM_RacePhysicsStep: one physics step alone (components' fixed steps, simulation, notices);
// goal at most 100 us. BM_RaceFrame: a whole frame holding one such step. BM_HeadlessRace: the
// bot drives an endless round; goal at least 100 simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include "BenchRace.h"

#include <chrono>
#include <climits>
#include <string>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/RaceScene.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/DataFolder.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnWorld.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficSpawner.h"

using namespace Engine;

namespace {

void StartEndless() { BenchRace::Start(); }
using BenchRace::KeepSixty;

void BM_RaceFrame(benchmark::State& state) {
    StartEndless();
    Time::SetFixedDeltaTime(Runtime::Options().frameInterval);  // one physics step a frame
    int next = 0;
    KeepSixty(next);
    for (int i = 0; i < 30; ++i) Runtime::Step();
    for (auto _ : state) {
        state.PauseTiming();
        KeepSixty(next);
        state.ResumeTiming();
        Runtime::Step();
    }
    state.counters["cars"] = Game::TrafficSpawner::Find()->LiveVehicles();
    Runtime::Reset();
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

// Timed from the end of the frame's opening hooks to the last hook of the fixed step, which
// runs once the world has stepped and told its notices.
void BM_RacePhysicsStep(benchmark::State& state) {
    StartEndless();
    Time::SetFixedDeltaTime(Runtime::Options().frameInterval);
    using Clock = std::chrono::steady_clock;
    Clock::time_point begin, end;
    Runtime::AddHook(HookPhase::FrameBegin, [&] { begin = Clock::now(); }, INT_MAX);
    Runtime::AddHook(HookPhase::FixedStep, [&] { end = Clock::now(); }, INT_MAX);
    int next = 0;
    KeepSixty(next);
    for (int i = 0; i < 30; ++i) Runtime::Step();
    for (auto _ : state) {
        KeepSixty(next);
        Runtime::Step();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    state.counters["cars"] = Game::TrafficSpawner::Find()->LiveVehicles();
    Runtime::Reset();
}
BENCHMARK(BM_RacePhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HeadlessRace(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        StartEndless();
        int next = 0;
        double t0 = Time::unscaledTimeAsDouble();
        auto start = std::chrono::steady_clock::now();
        while (Time::unscaledTimeAsDouble() - t0 < 60 && !Content::Autoplay::Result().finished) {
            KeepSixty(next);
            Runtime::Step();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += Time::unscaledTimeAsDouble() - t0;
        Runtime::Reset();
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
}
BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
BENCHMARK_MAIN();
