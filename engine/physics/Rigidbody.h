#pragma once
// A simulated body made of the colliders on its object and below it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum RigidbodyConstraints : uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
    ROADVEX_TYPE(Rigidbody)
public:
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool v);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool v);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t c);
    float mass() const { return mass_; }
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);

    // Mass-normalised kinetic energy below which the body may sleep. The largest float means
    // it sleeps at once and stays asleep until something wakes it.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float t);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The body's pose in the world (as the simulation holds it).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body at the next step; a kinematic body gets the velocity of that move.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    uint32_t constraints_ = FreezeNone;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float sleepThreshold_ = 0.005f;
    // Held until the body is in the world.
    Vector3 pendingVelocity_{0, 0, 0};
    Vector3 pendingAngular_{0, 0, 0};
};

} // namespace Engine
