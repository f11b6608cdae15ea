/*
 * Converts Euler angles, axis-angle pairs and direction vectors to quaternions, converts back, and
 * blends between orientations. Zero-length axes, directions and quaternions give the identity
 * rather than NaN. LookRotation falls back on FromToRotation when it has no usable up, and that in
 * turn uses AngleAxis for half-turns. RotateTowards combines Angle and SlerpUnclamped, and depends
 * on Angle returning exactly 0 for nearly equal inputs. No state is kept between calls.
 */
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// From an orthonormal basis (the rotated x, y and z axes), using the largest diagonal term
// for precision.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // The basis vectors are the matrix columns, so m02 is the x component of the rotated z axis.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        // Here s is 4w. A 90 degree turn about +y has trace 1, so s = 2.828, w = 0.707 and y = (1
        // - -1) / s = 0.707.
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x. A half-turn about x has trace -1 and w = 0, so dividing by 4w would fail;
        // this gives s = 4 and x = 1.
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Keeps the range half-open: a wrapped value that rounds up to 360, as -1e-6 + 360 does in float,
// becomes 0.
float WrapDegrees(float deg) {
    float r = Mathf::Repeat(deg, 360.0f);
    return r >= 360.0f ? 0.0f : r;
}

} // namespace

// Half angles are used because a quaternion stores the sine and cosine of half the turn. The
// product order must match the matrix terms in eulerAngles().
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Matrix terms of R = Ry * Rx * Rz that isolate each angle.
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    // With x, y and z as the three angles, m02 and m22 are cos x times sin y and cos y, m10 and
    // m11 are cos x times sin z and cos z, and m12 is -sin x.
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float ex, ey, ez;
    // The root is never negative, so pitch comes out within 90 degrees of level. Euler(120, 0, 0)
    // therefore reads back as (60, 180, 180), which is the same rotation.
    float cosX = std::sqrt(m02 * m02 + m22 * m22);
    ex = std::atan2(-m12, cosX);
    if (cosX > 1e-4f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // At pitch +90 these terms hold yaw minus roll: Euler(90, 30, 10) reads back as (90, 20,
        // 0).
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized() returns zero for an axis too short to have a direction.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // Flipping the sign keeps the rotation but limits the angle to [0, 180]: 270 degrees about up
    // is reported as 90 about down.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    // Rounding can push w just past 1, where acos returns NaN.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - cw * cw);
    // With almost no rotation the axis is undefined and s is near 0, so a fixed unit axis is
    // returned.
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // The argument order gives +x for up = +y and f = +z; swapping it would mirror the basis. A
    // zero up also gives a zero r and takes the fallback.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: no roll is defined, take the shortest turn.
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // Already unit length, since f and r are unit and perpendicular. This replaces the caller's
    // up, which may lean towards forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // For opposite vectors both the cross product and 1 + d vanish, so a perpendicular axis is
    // picked. The second choice covers a lying along x.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the dot product halves the angle without trigonometry. Forward to right gives
    // (0, 1, 0, 1), normalized to 90 degrees about +y.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

// Dividing by the squared length makes this a true inverse for non-unit quaternions too.
Quaternion Quaternion::Inverse(Quaternion q) {
    float sq = Dot(q, q);
    if (sq == 0.0f) return identity();
    return {-q.x / sq, -q.y / sq, -q.z / sq, q.w / sq};
}

// Expects unit inputs, because the dot product is used directly as a cosine.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        // Take the short way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Close to each other, sin(theta) nears 0 and the division loses precision, so plain linear
    // weights are used and the result is renormalized.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(d);
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Negating b's weight takes the short way round, as in SlerpUnclamped. The turning speed
    // varies slightly with t, in exchange for no trigonometry.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a.normalized(), b.normalized())), 1.0f);
    // The angle between quaternions is half the rotation angle, hence the factor 2. Rotations less
    // than about 0.16 degrees apart report exactly 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0.0f) return to;
    // The cap at 1 prevents overshoot: 90 degrees apart with a step of 30 gives t = 1/3. A
    // negative step gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    float sq = x * x + y * y + z * z + w * w;
    // Too short to hold a rotation, so callers get a valid one instead of a division by almost
    // zero.
    if (sq < 1e-12f) return identity();
    float inv = 1.0f / std::sqrt(sq);
    return {x * inv, y * inv, z * inv, w * inv};
}

} // namespace Engine
