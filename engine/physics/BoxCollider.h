/*
 * A box shape measured by its full edge lengths; SetSize reports the change so the world can
 * rebuild it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    ROADVEX_TYPE(BoxCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Box; }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; Changed(); }
private:
    Vector3 size_{1, 1, 1};
};

} // namespace Engine
