#include "game/arena/SyncRT_P.h"

#include "game/core/TransformExtensions.h"

namespace Game {

void SyncRT_P::Awake() {
    SyncApproch_P::Awake();
    rigid.Reset(GetComponent<Engine::Rigidbody>());
}

void SyncRT_P::Approach(float dt) {
    if (timeLeft < 0) return;
    timeLeft -= dt;
    // The correction stays whole until the next update replaces it.
    transform()->SetPosition(transform()->position() + deltaPos * StepFraction(dt));
}

void SyncRT_P::WriteStream(Engine::Rooms::ViewStream& stream) {
    // Where the owner will be when the update has travelled one send interval.
    Engine::Vector3 velocity = rigid ? rigid->velocity() : Engine::Vector3();
    stream.Write(TransformExtensions::WorldPos(transform()) + velocity * deltaTime);
}

bool SyncRT_P::ReadStream(Engine::Rooms::ViewStream& stream) { return stream.Read(received_); }

void SyncRT_P::ApplyStream() {
    deltaPos = received_ - TransformExtensions::WorldPos(transform());
    timeLeft = approachTime;
}

} // namespace Game
