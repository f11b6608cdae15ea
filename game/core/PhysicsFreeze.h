#pragma once
// What a pause freeze holds: a body's motion at the last freeze and the components it switches off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

struct PhysicsFreeze {
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Vector3 velocity;         // stored at the last freeze, zero until then
    Engine::Vector3 angularVelocity;
    std::vector<Engine::Ref<Engine::Component>> scripts;

    // Frozen: the body turns kinematic and the scripts off. Released: the body moves on with the
    // motion it had, the scripts come back.
    void Apply(bool frozen);
};

} // namespace Game
