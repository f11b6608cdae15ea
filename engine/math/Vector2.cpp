/*
 * Measures angles between 2D vectors, and forwards stepping, length clamping and damping to the
 * VectorOps helpers.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorOps.h"

namespace Engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return VectorOps::ClampMagnitude(v, maxLength); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A vector with almost no length has no direction, so the angle is reported as 0.
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: right to up gives 1 * 1 - 0 * 0 = 1, so +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
