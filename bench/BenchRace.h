#pragma once
// A race in action for the race benchmarks: the bot at the wheel and the road topped up to 60
// live traffic cars made from the real templates, sensors included.
#include <vector>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/RaceScene.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/DataFolder.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnWorld.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficSpawner.h"

namespace BenchRace {

inline std::vector<Engine::Assets::AsyncOperationHandle<Engine::GameObject>>& Pending() {
    static std::vector<Engine::Assets::AsyncOperationHandle<Engine::GameObject>> pending;
    return pending;
}

// Starts `mode` on the day highway and steps until the round is in action. `installGraphics`
// runs after the runtime reset (a rendering benchmark hooks its passes there).
template <class F>
void Start(const char* mode, F installGraphics) {
    Engine::Runtime::Reset();
    installGraphics();
    Engine::DataFolder::SetPath("/tmp/roadvex-bench-race");
    Content::RegisterAll();
    Engine::Random::InitState(7);
    Pending().clear();
    Content::Autoplay::Install(true, false);
    Content::StartRace({"HighwayDay", mode, -1, std::nullopt});
    while (!Game::MnArena::Find() || !Game::MnArena::Find()->isAction) Engine::Runtime::Step();
}
inline void Start(const char* mode = "Endless") { Start(mode, [] {}); }

// Tops the road up to 60 live cars ahead of the racer through the loader, as the spawner
// makes them, lanes taken in turn.
inline void KeepSixty(int& next) {
    static const char* kKinds[] = {"TrafficSedan", "TrafficHatchback", "TrafficVan", "TrafficTruck"};
    static const float kLanes[] = {-1.05f, -0.35f, 0.35f, 1.05f};
    using namespace Engine;
    auto* spawner = Game::TrafficSpawner::Find();
    auto* arena = Game::MnArena::Find();
    if (!spawner || !arena || !arena->myAvatar) return;
    auto& pending = Pending();
    std::erase_if(pending, [&](auto& h) {
        if (!h.IsDone()) return false;
        if (auto go = h.Result()) spawner->spawnedVehicles.emplace_back(go->template GetComponent<Game::TrafficCar>());
        return true;
    });
    auto* world = Game::MnWorld::ins()->transform();
    Vector3 me = arena->myAvatar->transform()->position();
    while (spawner->LiveVehicles() + static_cast<int>(pending.size()) < 60) {
        int lane = next % 4;
        Vector3 at(kLanes[lane], 0, me.z + 25 + (next * 7) % 150);
        Quaternion turn = Quaternion::Euler(0, lane < 2 ? 180 : 0, 0);
        pending.push_back(Assets::Addressables::InstantiateAsync(kKinds[next % 4], at, turn, world));
        ++next;
    }
}

} // namespace BenchRace
