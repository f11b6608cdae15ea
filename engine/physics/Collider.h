#pragma once
// Base of the collision shapes. A collider under a Rigidbody (on its object or below it) is part
// of that body; otherwise it is fixed in the world and follows its transform as a teleport.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
    ROADVEX_TYPE(Collider)
public:
    virtual ColliderShape shape() const = 0;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);

    // The body this collider belongs to, or none when it is fixed in the world.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the world last placed it.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Changed();  // shape parameters changed: the world rebuilds it

private:
    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
};

} // namespace Engine
