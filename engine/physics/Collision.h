#pragma once
// What a contact notice carries: the other side, its contact points and the relative velocity.
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // points from the other collider towards this one
    float separation = 0;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity;            // this body's velocity minus the other's
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

} // namespace Engine
