#include "game/core/PhysicsFreeze.h"

namespace Game {

void PhysicsFreeze::Apply(bool frozen) {
    if (Engine::Rigidbody* rb = rigid.Get()) {
        if (frozen) {
            velocity = rb->velocity();
            angularVelocity = rb->angularVelocity();
            rb->SetIsKinematic(true);
        } else {
            // Kinematic off first: a kinematic body drops any velocity written to it.
            rb->SetIsKinematic(false);
            rb->SetVelocity(velocity);
            rb->SetAngularVelocity(angularVelocity);
            rb->WakeUp();
        }
    }
    for (auto& s : scripts)
        if (s) s->SetEnabled(!frozen);
}

} // namespace Game
