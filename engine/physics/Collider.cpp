/*
 * Ties a collider's enabled state to its place in the physics world and passes shape changes on
 * while it is enabled. Disabling and queries go through IfExists, so they do not create a world
 * just to ask it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::SetIsTrigger(bool v) {
    if (isTrigger_ == v) return;
    isTrigger_ = v;
    Changed();
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    Changed();
}

void Collider::Changed() {
    if (auto* w = PhysicsWorld::IfExists(); w && isActiveAndEnabled()) w->ColliderChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->AttachedBody(this) : nullptr;
}

Bounds Collider::bounds() const {
    Bounds b;
    Vector3 lo, hi;
    auto* w = PhysicsWorld::IfExists();
    // A collider the world has not placed gets a default Bounds centred on its transform.
    if (w && w->ColliderBounds(this, lo, hi)) b.SetMinMax(lo, hi);
    else b.center = transform()->position();
    return b;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveCollider(this);
}

} // namespace Engine
