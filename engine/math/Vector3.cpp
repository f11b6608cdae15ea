/*
 * Implements the heavier 3D operations: projection, angles and spherical interpolation are worked
 * out here, while stepping, clamping and damping go to VectorOps. Slerp clamps t and hands over to
 * SlerpUnclamped, which treats direction and length separately.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorOps.h"

namespace Engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return VectorOps::ClampMagnitude(v, maxLength); }

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // The clamp keeps rounding from sending acos outside its domain.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

namespace {

// Rodrigues' formula; axis must be unit length.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

} // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lenA = a.magnitude(), lenB = b.magnitude();
    // A zero-length end has no direction to rotate, so the blend is linear.
    if (lenA < 1e-6f || lenB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 da = a / lenA, db = b / lenB;
    float length = Mathf::LerpUnclamped(lenA, lenB, t);
    float d = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    // Almost parallel directions give a cross product too small for a reliable axis.
    if (d > 0.9999f) return LerpUnclamped(da, db, t).normalized() * length;
    Vector3 axis;
    if (d < -0.9999f) {
        // Opposite directions: any perpendicular axis is a valid half-turn.
        axis = Cross(da, Vector3::up());
        // da lies along y here, so its cross product with up vanished.
        if (axis.sqrMagnitude() < 1e-6f) axis = Cross(da, Vector3::right());
        axis.Normalize();
    } else {
        axis = Cross(da, db).normalized();
    }
    // Halfway from (0, 0, 2) to (4, 0, 0), the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 0, 2.12).
    return RotateAbout(da, axis, std::acos(d) * t) * length;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
