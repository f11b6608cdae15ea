#pragma once
// The race's progress bar, 500 units long in its local x from start to finish: checkpoint flags
// and a marker for every car (`CheckPointsUI`), and the police car in a chase (`PoliceCarUI`).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"

namespace Game {

class CheckPointsUI : public Engine::Component {
    ROADVEX_TYPE(CheckPointsUI)
public:
    static constexpr float kBarLength = 500;
    Engine::Prefab car;
    Engine::Prefab flag;
    float finish = 0;
    std::vector<Engine::Ref<Engine::Transform>> cars;  // by player slot
    Engine::Vector3 tempPos;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetupCheckpoints();
    void SetupCars();

private:
    int roundListener_ = 0;
};

class PoliceCarUI : public Engine::Component {
    ROADVEX_TYPE(PoliceCarUI)
public:
    Engine::Prefab markerTemplate;
    Engine::Ref<Engine::Transform> policeCar;
    float finish = 0;
    Engine::Vector3 tempPos;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetupCars();

private:
    int roundListener_ = 0;
};

} // namespace Game
