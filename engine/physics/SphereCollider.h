/*
 * A sphere collider, radius 0.5 by default; SetRadius stores the new value before it calls
 * Changed().
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
    ROADVEX_TYPE(SphereCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; Changed(); }
private:
    float radius_ = 0.5f;
};

} // namespace Engine
