/*
 * Spawns traffic in two halves joined by room calls. When a round starts, Init resets the lanes
 * and activates the spawner on the master alone; there FixedUpdate adds up travel and Flow draws a
 * car and a lane. The draw goes out as rSpawnTraffic, and every receiver, the master included,
 * checks it and loads the car in SpawnRoutine. Handlers are registered in Awake, before Start
 * subscribes to the round event. Loaded cars are kept in spawnedVehicles and released when the
 * spawner is destroyed.
 */
#include "game/race/TrafficSpawner.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/core/TransformExtensions.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficLane.h"
#include "utilities/core/AddressableExtensions.h"

namespace Game {

using Engine::Rooms::CallTarget;

void TrafficSpawnPoint::OnTriggerEnter(Engine::Collider& other) {
    // Enter and exit must test the same name so that the count returns to zero; RandomLane refuses
    // a lane while it is above zero.
    if (other.gameObject()->name() == "TrafficCar") ++count;
}

void TrafficSpawnPoint::OnTriggerExit(Engine::Collider& other) {
    if (other.gameObject()->name() == "TrafficCar") --count;
}

void TrafficSpawner::Awake() {
    materialColorBlock = Engine::MaterialPropertyBlock();
    roomView.Reset(GetComponent<PhotonView>());
    if (!roomView) return;
    Engine::Ref<Engine::Component> self(this);
    roomView->OnCall("rSpawnTraffic", [this](const PhotonView::RemoteCall& c) {
        // The two bytes must match, in type and order, what Flow sends: car index first, then
        // lane.
        auto args = CallArgs<uint8_t, uint8_t>(c);
        if (!args) {
            Engine::Debug::LogWarning("TrafficSpawner: rSpawnTraffic with bad arguments ignored");
            return;
        }
        rSpawnTraffic(std::get<0>(*args), std::get<1>(*args));
    }, self);
    roomView->OnCall("rResetPos", [this](const PhotonView::RemoteCall&) { rResetPos(); }, self);
    roomView->OnCall("rReverse", [this](const PhotonView::RemoteCall&) { rReverse(); }, self);
}

void TrafficSpawner::Start() {
    if (auto* arena = MnArena::ins()) roundListener_ = arena->OnRoundStarted.AddListener(this, [this] { Init(); });
}

void TrafficSpawner::OnDestroy() {
    ReleaseAllVehicles();
    if (auto* arena = MnArena::Find()) arena->OnRoundStarted.RemoveListener(roundListener_);
}

bool TrafficSpawner::Usable() const {
    if (spawnPointsChance.empty() || vehicleReferences.empty()) {
        Engine::Debug::LogError("TrafficSpawner: no spawn points or no car templates; no traffic this round");
        return false;
    }
    return true;
}

void TrafficSpawner::Init() {
    roomView.Reset(GetComponent<PhotonView>());
    auto* assets = MnAssets::ins();
    bool career = assets && assets->gameMode.mode == "Career";
    if (Engine::Rooms::RoomsClient::Main().IsMasterClient()) {
        // Career is left out here because it sends its own rReverse below, without a draw and from
        // any client.
        if (!career && Engine::Random::Range(0, 100) < reverseChange && roomView) roomView->RPC("rReverse", CallTarget::All, true);
        MnDebug::Log("TrafficSpawnChance: " + std::to_string(spawnChance));
        if (roomView) roomView->RPC("rResetPos", CallTarget::AllViaServer, true);
        // Flow draws an index from vehicleReferences without testing for an empty list, so
        // activation depends on this check.
        isActive = Usable();
        if (isActive) Engine::Debug::Log("TrafficSpawner is Active!");
    }
    if (career && roomView) roomView->RPC("rReverse", CallTarget::All, true);
}

void TrafficSpawner::FixedUpdate() {
    if (!isActive) return;
    float z = TransformExtensions::WorldPos(transform()).z;
    curDistance += z - lastZ;
    lastZ = z;
    if (curDistance > spawnDistance) {
        // The overshoot is dropped rather than carried over: with a spawnDistance of 7, a sum of
        // 7.4 triggers one attempt and counting restarts at 0.
        curDistance = 0;
        Flow();
    }
}

// Draws 0 to 99, so a spawnChance of 100 always passes and 0 never does.
bool TrafficSpawner::GeneralChance() { return Engine::Random::Range(0, 100) < spawnChance; }

bool TrafficSpawner::RandomLane() {
    if (spawnPointsChance.empty()) return false;
    // Each entry is equally likely, so a lane entered twice is picked twice as often. The entry's
    // id, not its place in this list, is the index into spawnPoints.
    auto& pick = spawnPointsChance[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(spawnPointsChance.size())))];
    if (!pick) return false;
    lane = pick->id;
    if (lane < 0 || lane >= static_cast<int>(spawnPoints.size()) || !spawnPoints[lane]) return false;
    return spawnPoints[lane]->count < 1;
}

// Makes one attempt. Any failed test drops it, and the next comes only after another spawnDistance
// of travel; the random draws wait until the round is known to be running and unpaused.
void TrafficSpawner::Flow() {
    Engine::Debug::Log("TrafficSpawner !MnArena.ins.isAction");
    auto* arena = MnArena::Find();
    if (!arena || !arena->isAction) return;
    Engine::Debug::Log("TrafficSpawner MnTime.isPaused");
    if (MnTime::isPaused) return;
    Engine::Debug::Log("TrafficSpawner !GeneralChance()");
    if (!GeneralChance()) return;
    Engine::Debug::Log("TrafficSpawner !RandomLane()");
    if (!RandomLane()) return;
    int index = Engine::Random::Range(0, static_cast<int>(vehicleReferences.size()));
    if (roomView)
        roomView->RPC("rSpawnTraffic", CallTarget::AllViaServer, true,
                      {static_cast<uint8_t>(index), static_cast<uint8_t>(lane)});
}

void TrafficSpawner::rSpawnTraffic(int index, int laneID) {
    // The bytes may come from the other phone: a car or lane we do not have is no car.
    if (index < 0 || index >= static_cast<int>(vehicleReferences.size()) || laneID < 0 ||
        laneID >= static_cast<int>(spawnPoints.size()) || !spawnPoints[laneID]) {
        Engine::Debug::LogWarning("TrafficSpawner: rSpawnTraffic(" + std::to_string(index) + ", " + std::to_string(laneID) +
                                  ") is out of range; ignored");
        return;
    }
    StartCoroutine(SpawnRoutine(index, laneID));
}

Engine::Routine TrafficSpawner::SpawnRoutine(int index, int laneID) {
    Engine::Debug::Log("TrafficSpawner SpawnRoutine");
    // Both indexes are used unchecked here, so this routine may only be started through
    // rSpawnTraffic, which has tested them.
    Engine::Transform* point = spawnPoints[laneID]->transform();
    auto* world = MnWorld::ins();
    auto op = Engine::Assets::Addressables::InstantiateAsync(vehicleReferences[index].key(), point->position(), point->rotation(),
                                                             world ? world->transform() : nullptr);
    co_await op;
    auto result = op.Result();
    // A failed load simply means no car for this call.
    if (!result) co_return;
    Engine::GameObject* go = result.get();
    go->SetActive(true);
    auto* car = go->GetComponent<TrafficCar>();
    if (car) spawnedVehicles.emplace_back(car);
    auto* photon = MnPhoton::Find();
    if (photon && photon->maxPlayers > 1 && car) {
        // With more than one player the lane carries the car. Its own driving is disabled and its
        // body frozen, since either would pull it away from the position the lane gives it.
        car->SetEnabled(false);
        if (car->rigid) car->rigid->SetConstraints(Engine::FreezeAll);
        auto* lanes = MnTrafficLanes::Find();
        if (lanes && laneID < static_cast<int>(lanes->lanes.size()) && lanes->lanes[laneID]) {
            // Passing true keeps the car's world position under the new parent; the identity
            // rotation then makes it face the way the lane does, reversed or not.
            go->transform()->SetParent(lanes->lanes[laneID]->transform(), true);
            go->transform()->SetLocalRotation(Engine::Quaternion::identity());
        }
    }
}

void TrafficSpawner::rResetPos() {
    MnDebug::Log("rResetPos");
    auto* lanes = MnTrafficLanes::Find();
    if (!lanes) return;
    for (auto& l : lanes->lanes) {
        if (!l) continue;
        auto p = l->transform()->localPosition();
        // Only z returns to the start; the sideways offset and height of each lane stay.
        p.z = 0;
        l->transform()->SetLocalPosition(p);
    }
}

void TrafficSpawner::rReverse() {
    MnDebug::Log("rReverse");
    // Turns the first two lanes only. Spawn points and moving lanes must share the same index
    // order, or new cars would face against the lane that carries them. The angle is absolute, so
    // a repeated call changes nothing.
    for (size_t i = 0; i < 2; ++i)
        if (i < spawnPoints.size() && spawnPoints[i])
            spawnPoints[i]->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
    if (auto* lanes = MnTrafficLanes::Find())
        for (size_t i = 0; i < 2 && i < lanes->lanes.size(); ++i)
            if (lanes->lanes[i]) lanes->lanes[i]->Reverse();
}

int TrafficSpawner::LiveVehicles() const {
    int n = 0;
    // CarDestroyer releases cars without removing their entries here, so each reference is tested
    // before it counts.
    for (auto& v : spawnedVehicles) n += v ? 1 : 0;
    return n;
}

void TrafficSpawner::ReleaseAllVehicles() {
    for (auto& v : spawnedVehicles)
        if (v) Utilities::AddressableExtensions::Release(v->gameObject());
    spawnedVehicles.clear();
}

} // namespace Game
