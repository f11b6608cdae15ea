#pragma once
// View-frustum culling: the six planes of a view-projection matrix and box tests against them,
// as they stand or swept along a light's direction.
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // True unless the box lies wholly outside one plane (boxes near a corner may pass).
    bool Intersects(const Bounds& b) const;
    // The same for the box swept on without end along `direction`: what a light shining that
    // way could carry into the frustum, the shadow of a box outside it.
    bool IntersectsSwept(const Bounds& b, Vector3 direction) const;

private:
    std::array<Vector4, 6> planes_;  // (a, b, c, d): a point is inside when all give >= 0
};

// The axis-aligned box around `local` once moved by `m`.
Bounds WorldBounds(const Matrix4x4& m, const Bounds& local);

} // namespace Engine
