#pragma once
// The police chase: the police car is placed between where it started and 0.6 behind the
// player's car, in proportion to the share of the mission time used, so it reaches the car's
// tail exactly when the time runs out.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"

namespace Game {

class PoliceLevel : public Engine::Component {
    ROADVEX_TYPE(PoliceLevel)
public:
    static constexpr float kStartZ = -4.67f;
    static constexpr float kBehind = 0.6f;
    Engine::Prefab policeCar;
    Engine::Ref<Engine::Transform> lookPos;
    Engine::Vector3 speed{0, 0, 0.5f};
    Engine::Vector3 startPos;
    Engine::Vector3 targetPos;
    float range = 0;
    float distanceValue = 0;

    void Start() override;
    void Update() override;

private:
    Engine::Routine Intro();
};

} // namespace Game
