#pragma once
// On the mounted body: it leans with sideways speed, pitches with throttle and brake, and turns
// the steering wheel with the steering input. Never changes the car's motion.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class BodyRefs;
class RacingBody;

class EffectsBody : public Engine::Component {
    ROADVEX_TYPE(EffectsBody)
public:
    Engine::Ref<BodyRefs> bodyRefs;
    Engine::Ref<RacingBody> racingCar;
    Engine::Vector3 speedEuler;   // target lean, degrees
    Engine::Vector3 smoothEuler;  // applied lean

    void Awake() override;
    void Update() override;
};

// On an arm of the figure at the wheel: follows the wheel's turn by half.
class SWIKHelper : public Engine::Component {
    ROADVEX_TYPE(SWIKHelper)
public:
    Engine::Ref<Engine::Transform> sw;
    float sign = 1;

    // The nearest of the list to this object (the first among equals); none for an empty list.
    Engine::Transform* GetClosestPoint(const std::vector<Engine::Transform*>& points) const;
    void Update() override;
};

} // namespace Game
