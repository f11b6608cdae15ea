/*
 * Resets a transform's local values, or moves a parent onto its pivot while the children keep
 * their world position and rotation.
 */
#include "utilities/core/TransformExtensions.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace Utilities {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

void TransformExtensions::Reset(Transform* trans, bool resetScale) {
    trans->SetLocalPosition(Vector3(0, 0, 0));
    trans->SetLocalRotation(Quaternion::identity());
    if (resetScale) trans->SetLocalScale(Vector3(1, 1, 1));
}

void TransformExtensions::SetPivot(Transform* parent, Transform* pivot) {
    constexpr float eps = 0.00001f;
    auto nearZero = [&](Vector3 v) { return std::fabs(v.x) <= eps && std::fabs(v.y) <= eps && std::fabs(v.z) <= eps; };
    // Angles read back in [0, 360): a hair below 360 is also no rotation.
    auto angleZero = [&](float a) { return std::fabs(a) <= eps || std::fabs(a - 360.0f) <= eps; };
    Vector3 e = pivot->localEulerAngles();
    // The pivot already sits on the parent's origin, so moving the parent would change nothing.
    if (nearZero(pivot->localPosition()) && angleZero(e.x) && angleZero(e.y) && angleZero(e.z)) {
        Engine::Debug::LogWarning("Pivot hasn't changed!");
        return;
    }
    struct Pose {
        Transform* t;
        Vector3 p;
        Quaternion r;
    };
    // World poses must be read before the parent moves, because children follow it. With an
    // unscaled, unrotated parent at x 0, a pivot at 2 and a child at 5, the child ends at local x
    // 3.
    std::vector<Pose> kept;
    for (auto* child : parent->children()) kept.push_back({child, child->position(), child->rotation()});
    parent->SetPositionAndRotation(pivot->position(), pivot->rotation());
    for (auto& k : kept) k.t->SetPositionAndRotation(k.p, k.r);
    // Clears the rounding left over from writing the pivot's world pose back.
    pivot->SetLocalPosition(Vector3(0, 0, 0));
    pivot->SetLocalRotation(Quaternion::identity());
}

} // namespace Utilities
