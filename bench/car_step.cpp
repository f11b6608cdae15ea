// The player's car. One physics step of the CarTest car with its effects: the step callbacks
// (driving model, lights, transform probe, world move), Bullet, and one frame of the body's lean,
// steering wheel and dashboard gauges. Goal: at most 25 us. And BuildAll of a whole car (body,
// four wheels, paint, light set, two exhausts): goal at most 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/Content.h"
#include "content/cars/CarCatalogue.h"
#include "content/cars/CarFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/race/BuilderAll.h"
#include "game/race/BuilderData.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"

using namespace Engine;

namespace {
// A bare track: the clock, the world root and one car; one fixed step per frame.
Game::RacingBody* CarOnTrack() {
    RuntimeOptions o;
    o.frameInterval = 0.02f;
    Runtime::Reset(o);
    Debug::SetEcho(false);
    Content::RegisterAll();
    Content::Cars::InstallCatalogue();
    GameObject::Create("Clock")->AddComponent<Game::MnTime>();
    auto* world = GameObject::Create("World")->AddComponent<Game::MnWorld>();
    auto& hooks = Game::RaceHooks::ins();
    hooks.roundPresent = [] { return true; };
    hooks.isAction = [] { return true; };
    auto* car = Instantiate(Content::Cars::kCarPrefab, world->transform());
    Runtime::Run(2);
    auto* builder = car->GetComponent<Game::BuilderAll>();
    Game::BuilderData data;
    data.car = 3;
    data.wheel = 2;
    data.color = 5;
    builder->BuildData(data);
    builder->BuildAll();
    return car->GetComponent<Game::RacingBody>();
}
} // namespace

static void BM_CarPhysicsStep(benchmark::State& state) {
    Game::RacingBody* car = CarOnTrack();
    int step = 0;
    for (auto _ : state) {
        car->gas = 1;
        car->dir = std::sin(step * 0.05f);
        car->nos = (step / 200) % 2 ? 1.0f : 0.0f;
        Runtime::Step();
        ++step;
    }
    state.counters["vz"] = car->velocity.z;
    Runtime::Reset();
    Debug::SetEcho(true);
}
BENCHMARK(BM_CarPhysicsStep)->Unit(benchmark::kMicrosecond);

static void BM_CarBuildAll(benchmark::State& state) {
    Game::RacingBody* car = CarOnTrack();
    auto* builder = car->GetComponent<Game::BuilderAll>();
    for (auto _ : state) builder->BuildAll();
    Runtime::Reset();
    Debug::SetEcho(true);
}
BENCHMARK(BM_CarBuildAll)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
