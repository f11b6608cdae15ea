/*
 * Streams a rigid body's linear and angular velocity. On the owner each physics step measures
 * acceleration, which WriteStream uses to predict one send interval ahead; on a copy ApplyStream
 * stores the gap to the received values and Approach closes it step by step.
 */
#include "game/arena/SyncRV_P.h"

#include "engine/core/Time.h"
#include "game/arena/MnPhoton.h"

#include <cmath>

namespace Game {

namespace {
bool Believable(const Engine::Vector3& v) {
    // The comparisons ask for values within the limit, so a NaN fails them and is refused.
    return std::fabs(v.x) <= SyncRV_P::kMaxSpeed && std::fabs(v.y) <= SyncRV_P::kMaxSpeed && std::fabs(v.z) <= SyncRV_P::kMaxSpeed;
}
} // namespace

void SyncRV_P::Awake() {
    SyncApproch_P::Awake();
    rigid.Reset(GetComponent<Engine::Rigidbody>());
}

void SyncRV_P::Start() {
    deltaTime = MnPhoton::SendInterval();
    owner_ = photonView && photonView->isMine();
    if (!owner_ && !RunsOnCopy(photonView.Get())) SetEnabled(false);
}

void SyncRV_P::FixedUpdate() {
    float dt = Engine::Time::fixedDeltaTime();
    if (owner_) DeltaVelocity(dt);
    else Approach(dt);
}

void SyncRV_P::Approach(float dt) {
    if (timeLeft < 0 || !rigid || rigid->isKinematic()) return;
    timeLeft -= dt;
    float f = StepFraction(dt);
    rigid->SetVelocity(rigid->velocity() + deltaVel * f);
    rigid->SetAngularVelocity(rigid->angularVelocity() + deltaAngVel * f);
}

void SyncRV_P::DeltaVelocity(float dt) {
    if (!rigid || dt <= 0) return;
    Engine::Vector3 vel = rigid->velocity(), ang = rigid->angularVelocity();
    // On the owner deltaVel is an acceleration, not the correction it holds on a copy. Going from
    // 10 to 10.2 in 0.02 s gives 10, and with a deltaTime of 0.05 WriteStream then sends 10.7.
    deltaVel = (vel - lastVel) / dt;
    deltaAngVel = (ang - lastAngVel) / dt;
    lastVel = vel;
    lastAngVel = ang;
}

void SyncRV_P::WriteStream(Engine::Rooms::ViewStream& stream) {
    Engine::Vector3 vel = rigid ? rigid->velocity() : Engine::Vector3();
    Engine::Vector3 ang = rigid ? rigid->angularVelocity() : Engine::Vector3();
    stream.Write(vel + deltaVel * deltaTime);
    stream.Write(ang + deltaAngVel * deltaTime);
}

bool SyncRV_P::ReadStream(Engine::Rooms::ViewStream& stream) {
    return stream.Read(receivedVel_) && stream.Read(receivedAngVel_) && Believable(receivedVel_) && Believable(receivedAngVel_);
}

void SyncRV_P::ApplyStream() {
    deltaVel = receivedVel_ - (rigid ? rigid->velocity() : Engine::Vector3());
    deltaAngVel = receivedAngVel_ - (rigid ? rigid->angularVelocity() : Engine::Vector3());
    timeLeft = approachTime;
}

} // namespace Game
