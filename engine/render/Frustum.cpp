/*
 * Extracts six clip planes from a view-projection matrix and tests boxes against them. Each test
 * compares a box's reach along a plane's normal with its centre's distance from that plane, and
 * stops at the first plane that rules the box out. WorldBounds gives moved boxes the axis-aligned
 * form these tests take.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

Frustum::Frustum(const Matrix4x4& m) {
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So w + x >= 0
    // becomes row 3 plus row 0, and w - x >= 0 row 3 minus row 0. The planes stay unnormalised,
    // since the tests read only the sign.
    auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Vector4 a, Vector4 b, float s) { return Vector4(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s); };
    planes_ = {add(r3, r0, 1), add(r3, r0, -1), add(r3, r1, 1), add(r3, r1, -1), add(r3, r2, 1), add(r3, r2, -1)};
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const auto& p : planes_) {
        // The box's reach along the normal: extents (1, 2, 0) against normal (0.6, -0.8, 0) give
        // 0.6 + 1.6 = 2.2.
        float r = b.extents.x * std::abs(p.x) + b.extents.y * std::abs(p.y) + b.extents.z * std::abs(p.z);
        if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + r < 0) return false;
    }
    return true;
}

bool Frustum::IntersectsSwept(const Bounds& b, Vector3 d) const {
    for (const auto& p : planes_) {
        // Sweeping towards a plane's inside may bring the box in; only the others can rule it out.
        if (p.x * d.x + p.y * d.y + p.z * d.z > 0) continue;
        float r = b.extents.x * std::abs(p.x) + b.extents.y * std::abs(p.y) + b.extents.z * std::abs(p.z);
        if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + r < 0) return false;
    }
    return true;
}

Bounds WorldBounds(const Matrix4x4& m, const Bounds& b) {
    Vector3 e = b.extents;
    // Absolute values add up each axis's largest contribution, so rotation cannot shrink the box
    // below its corners.
    Vector3 ext(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
    // Bounds takes a full size, hence the doubled extents.
    return Bounds(m.MultiplyPoint3x4(b.center), ext * 2.0f);
}

} // namespace Engine
