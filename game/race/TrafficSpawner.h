#pragma once
// Puts traffic on the road ahead while a round runs: one spawn attempt per `spawnDistance` of
// its own travel along the road. Only the room's master draws; the lane and car go to every
// player as a buffered call, so both phones of an arena round make the same car in the same lane.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/arena/PhotonView.h"
#include "utilities/core/Singleton.h"

namespace Game {

class TrafficCar;

// A trigger volume at a lane's spawn position that counts the traffic cars inside it.
class TrafficSpawnPoint : public Engine::Component {
    ROADVEX_TYPE(TrafficSpawnPoint)
public:
    int id = 0;
    int count = 0;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

class TrafficSpawner : public Utilities::Singleton<TrafficSpawner> {
    ROADVEX_TYPE(TrafficSpawner)
public:
    Engine::Ref<PhotonView> roomView;
    std::vector<Engine::Ref<TrafficSpawnPoint>> spawnPoints;
    std::vector<Engine::Ref<TrafficSpawnPoint>> spawnPointsChance;
    bool isActive = false;
    int spawnChance = 100;
    int reverseChange = 100;
    float spawnDistance = 7;
    float curDistance = 0;
    float lastZ = 0;
    Engine::MaterialPropertyBlock materialColorBlock;
    int lane = 0;
    std::vector<Engine::Assets::AssetReference> vehicleReferences;
    std::vector<Engine::Ref<TrafficCar>> spawnedVehicles;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    void Flow();
    bool GeneralChance();
    bool RandomLane();
    void ReleaseAllVehicles();

    void rSpawnTraffic(int index, int laneID);
    void rResetPos();
    void rReverse();
    // Live cars of this scene.
    int LiveVehicles() const;

private:
    Engine::Routine SpawnRoutine(int index, int laneID);
    bool Usable() const;
    int roundListener_ = 0;
};

} // namespace Game
