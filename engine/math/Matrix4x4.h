#pragma once
// 4x4 matrix, column-major in memory (m[col * 4 + row]) so it uploads to GL as is.
// Points are column vectors: (A * B) * p applies B first.
//
// View space is left-handed like the world: the camera looks down +z, +y up, +x right.
// Perspective and Ortho map that straight to OpenGL clip space (NDC z: near -> -1, far -> +1);
// no axis flip is needed because GL's NDC is left-handed too.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 v);
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The camera's local-to-world transform at `from` facing `to` (not the view matrix:
    // the view matrix is LookAt(...).inverse()).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    float determinant() const;
    // A singular matrix has no inverse; returns zero() then.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Full transform with perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform only (ignores the bottom row); faster for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 v) const;
};

} // namespace Engine
