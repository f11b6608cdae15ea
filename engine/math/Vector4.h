/*
 * A four-component value type with the same operators and helpers as the smaller vectors, defined
 * entirely in the header. That is why it includes VectorOps.h directly, where the 2D and 3D
 * headers leave it to their source files. All four components are treated alike: lengths, dot
 * products, equality and interpolation include w, and nothing here performs a homogeneous divide.
 */
#pragma once
// 4D vector (homogeneous points, shader parameters). Constants are static functions.
#include <stdexcept>

#include "engine/math/Vector3.h"
#include "engine/math/VectorOps.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // z and w default to 0, so a two-argument call fills x and y alone.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w = 0 is the homogeneous form of a direction, which translation does not move. Pass 1 for a
    // point.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(Vector2 v, float z_ = 0.0f, float w_ = 0.0f) : x(v.x), y(v.y), z(z_), w(w_) {}
    // Drops w without dividing by it, so a projected point must be divided by w before conversion.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // An index outside 0 to 3 throws instead of reading past the fields.
    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Vector4 index");
        }
    }
    // Borrows the non-const overload for its range check; the value is returned as a copy.
    float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(Vector4 o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    constexpr Vector4 operator/(Vector4 o) const { return {x / o.x, y / o.y, z / o.z, w / o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // The compound operators build the full result first and then assign it, so v += v is well
    // defined.
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(Vector4 o) { return *this = *this * o; }
    constexpr Vector4& operator/=(Vector4 o) { return *this = *this / o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    // Every component is divided by the same s, even in v /= v.w, because s is a copy.
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // The tolerance covers the distance across all four components, so a point and a direction
    // with the same x, y and z differ through w.
    constexpr bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector4 o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Scales to unit 4D length, w included. This is not the perspective divide: (0, 0, 3, 4)
    // becomes (0, 0, 0.6, 0.8), not (0, 0, 0.75, 1).
    Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    // Blends w like the rest, so two points with w = 1 keep w = 1 up to rounding.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return a * b; }
    // Compares w too, so the result can mix components from both inputs.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Uses the same VectorOps helper as the 2D and 3D versions; the distance is measured in four
    // dimensions.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
    // The limit applies to the 4D length, so a large w shrinks x, y and z as well.
    static Vector4 ClampMagnitude(Vector4 v, float maxLength) { return VectorOps::ClampMagnitude(v, maxLength); }
    // velocity is passed by reference, so callers supply their own variable for it.
    static Vector4 SmoothDamp(Vector4 current, Vector4 target, Vector4& velocity, float smoothTime, float maxSpeed,
                              float deltaTime) {
        return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

// Scalar-first form, forwarding to the member operator so both orders give the same result.
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

} // namespace Engine
