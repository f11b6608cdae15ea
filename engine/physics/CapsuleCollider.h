#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
    ROADVEX_TYPE(CapsuleCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; Changed(); }
    // Full height including both caps.
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; Changed(); }
    // Axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void SetDirection(int d) { direction_ = d < 0 ? 0 : (d > 2 ? 2 : d); Changed(); }
private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace Engine
