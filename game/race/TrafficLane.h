#pragma once
// Lanes that carry multi-player traffic at a fixed speed, so both phones agree on where every
// car is without streaming them. They move in every mode; only multi-player traffic rides on them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "utilities/core/Singleton.h"

namespace Game {

class TrafficLane : public Engine::Component {
    ROADVEX_TYPE(TrafficLane)
public:
    Engine::Vector3 speed{0, 0, 25};
    void Update() override;
    void Reverse();
};

class MnTrafficLanes : public Utilities::Singleton<MnTrafficLanes> {
    ROADVEX_TYPE(MnTrafficLanes)
public:
    std::vector<Engine::Ref<TrafficLane>> lanes;
};

} // namespace Game
