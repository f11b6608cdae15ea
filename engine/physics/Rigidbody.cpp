/*
 * Forwards a component's physics settings and commands to its Bullet body, which is looked up
 * through PhysicsWorld when needed. While no body exists, velocities are kept in pending fields
 * and poses come from the transform. OnEnable adds the body and OnDisable removes it, so the other
 * methods have to cope with both states.
 */
#include "engine/physics/Rigidbody.h"

#include <cfloat>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Gives null when there is no world; callers also treat null as having no body.
btRigidBody* NativeOf(const Rigidbody* rb) {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->Native(rb) : nullptr;
}
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 B(const Vector3& v) { return {v.x, v.y, v.z}; }
// Setters store their value first and call this after, as only the component's pointer is passed
// on.
void Refresh(Rigidbody* rb) {
    if (auto* w = PhysicsWorld::IfExists(); w && rb->isActiveAndEnabled()) w->BodyFlagsChanged(rb);
}
} // namespace

Vector3 Rigidbody::velocity() const {
    auto* b = NativeOf(this);
    return b ? V(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    pendingVelocity_ = v;
    if (auto* b = NativeOf(this)) {
        b->setLinearVelocity(B(v));
        // A sleeping Bullet body does not move until activated; setting a zero velocity does not
        // wake it.
        if (v.sqrMagnitude() > 0) b->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    auto* b = NativeOf(this);
    return b ? V(b->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    pendingAngular_ = w;
    if (auto* b = NativeOf(this)) {
        b->setAngularVelocity(B(w));
        if (w.sqrMagnitude() > 0) b->activate();
    }
}

void Rigidbody::SetIsKinematic(bool v) {
    if (isKinematic_ == v) return;
    isKinematic_ = v;
    Refresh(this);
}

void Rigidbody::SetUseGravity(bool v) {
    if (useGravity_ == v) return;
    useGravity_ = v;
    Refresh(this);
}

void Rigidbody::SetConstraints(uint32_t c) {
    constraints_ = c;
    Refresh(this);
}

void Rigidbody::SetMass(float m) {
    // Bullet treats zero mass as a static body, so zero, negative and NaN inputs become 1e-7.
    mass_ = m > 1e-7f ? m : 1e-7f;
    Refresh(this);
}

void Rigidbody::SetDrag(float d) {
    drag_ = d < 0 ? 0 : d;
    Refresh(this);
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d < 0 ? 0 : d;
    Refresh(this);
}

void Rigidbody::SetSleepThreshold(float t) {
    sleepThreshold_ = t < 0 ? 0 : t;
    if (auto* w = PhysicsWorld::IfExists()) w->ApplySleepThreshold(this);
}

void Rigidbody::Sleep() {
    if (auto* b = NativeOf(this); b && !isKinematic_) {
        // Velocities are cleared first so the body does not resume its old motion when woken.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    // Passing true forces activation even on kinematic bodies, which a plain activate() skips.
    if (auto* b = NativeOf(this)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    auto* b = NativeOf(this);
    return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::position() const {
    auto* b = NativeOf(this);
    return b ? V(b->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    auto* b = NativeOf(this);
    if (!b) return transform()->rotation();
    btQuaternion q = b->getWorldTransform().getRotation();
    return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::MovePosition(const Vector3& p) {
    auto* w = PhysicsWorld::IfExists();
    auto* e = w ? w->BodyEntry(this) : nullptr;
    if (!e) {
        transform()->SetPosition(p);
        return;
    }
    // Only recorded here, so a second call before the move is carried out replaces the first
    // target.
    e->pendingMove = true;
    e->movePos = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    auto* w = PhysicsWorld::IfExists();
    auto* e = w ? w->BodyEntry(this) : nullptr;
    if (!e) {
        transform()->SetRotation(q);
        return;
    }
    e->pendingTurn = true;
    e->moveRot = q;
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    auto* b = NativeOf(this);
    if (!b || isKinematic_) return;
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(B(f)); break;
    // Multiplying by mass cancels Bullet's division by it: with mass 2 and f of 10, the force is
    // 20 and the acceleration 10.
    case ForceMode::Acceleration: b->applyCentralForce(B(f * mass_)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(B(f)); break;
    // Scaled by the body's linear factor, so an axis whose factor is 0 gains no speed.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + B(f) * b->getLinearFactor()); break;
    }
    b->activate();
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    auto* b = NativeOf(this);
    if (!b || isKinematic_) return;
    switch (mode) {
    case ForceMode::Force: b->applyTorque(B(t)); break;
    case ForceMode::Acceleration: b->applyTorque(B(t * mass_)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(B(t)); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + B(t) * b->getAngularFactor()); break;
    }
    b->activate();
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) {
        // Read before RemoveBody, while the body can still be queried; the getters fall back on
        // these copies afterwards.
        pendingVelocity_ = velocity();
        pendingAngular_ = angularVelocity();
        w->RemoveBody(this);
    }
}

} // namespace Engine
