/*
 * The 3D value type that the rotation, ray and plane types are built on. Simple arithmetic is
 * inline and mostly constexpr; operations that need VectorOps or longer code are declared here and
 * defined in the source file. Operators work per component, while Dot and Cross provide the vector
 * products. Length-based functions treat very short vectors as having no direction, so
 * normalized() can return zero and callers need to handle that.
 */
#pragma once
// 3D vector. Left-handed: +x right, +y up, +z forward.
// Constants are static functions returning values (Vector3::forward()), in every maths type;
// a class cannot hold constexpr members of its own type, and functions keep one style everywhere.
#include <stdexcept>

#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z defaults to 0, so a two-argument call makes a point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D value never becomes 3D unnoticed in an expression or argument.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Gives loops access by axis number, for reading or writing; an index outside 0 to 2 throws.
    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index");
        }
    }
    // Goes through the non-const overload to share its range check, and returns a copy so that a
    // const vector stays unmodified.
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Scales each axis separately; it is neither Dot nor Cross.
    constexpr Vector3 operator*(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    // Each component of the divisor must be non-zero for a finite result, so a flat scale such as
    // (1, 0, 1) cannot be divided out.
    constexpr Vector3 operator/(Vector3 o) const { return {x / o.x, y / o.y, z / o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // o is a copy, so v *= v squares each component correctly even though x is overwritten first.
    constexpr Vector3& operator*=(Vector3 o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
    constexpr Vector3& operator/=(Vector3 o) { x /= o.x; y /= o.y; z /= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Approximate: tiny float noise must not make two positions unequal.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Exact negation of ==, so vectors less than 1e-5 apart are not considered different.
    constexpr bool operator!=(Vector3 o) const { return !(*this == o); }

    // Avoids the square root; compare it with a squared limit, for example 25 for a radius of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // The cut-off avoids blowing up noise in a nearly zero vector into an arbitrary unit
        // direction.
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters, as swapping a and b negates the result. Parallel or zero inputs give
        // zero, which callers test before normalizing.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Clamping t keeps the result between a and b; use LerpUnclamped to go beyond them.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
    // Taken per axis, so Min and Max over a set of points give the corners of its bounding box.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // normal must be unit length, or the reflected part is scaled wrongly. (1, -1, 0) off up has
    // dot -1, so 2 * up is added, giving (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // The part of v along onNormal, which may have any length; an almost zero onNormal gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part along the normal and leaves the rest. With a zero normal nothing is removed
    // and v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Positive when turning from -> to is a positive rotation about axis (forward -> right about up is +90).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Rotates direction and interpolates length; t is clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // A t outside [0, 1] keeps turning past the ends and extrapolates the length as well.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

// Makes 2.0f * v work as well as v * 2.0f.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace Engine
