/*
 * Builds and combines 4x4 transforms addressed as (row, column) and applied to column vectors, so
 * translation sits in column 3 and the right-hand factor of a product acts first. The builders
 * fill only some elements and rely on a default-constructed matrix being zero elsewhere.
 * Projections map the depth range to -1 at zNear and 1 at zFar, looking down +z. Inverse and
 * determinant share one set of 2x2 minors. Points can be transformed with or without the
 * perspective divide, and directions without translation.
 */
#include "engine/math/Matrix4x4.h"

namespace Engine {

// Each of the first three columns is a rotated axis times its scale, so a point is scaled, then
// rotated, then moved. With no rotation, scale 2 and pos (10, 0, 0), the point (1, 0, 0) lands at
// (12, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Vector3 cx = q * Vector3::right() * s.x;
    Vector3 cy = q * Vector3::up() * s.y;
    Vector3 cz = q * Vector3::forward() * s.z;
    Matrix4x4 r;
    r(0, 0) = cx.x; r(1, 0) = cx.y; r(2, 0) = cx.z;
    r(0, 1) = cy.x; r(1, 1) = cy.y; r(2, 1) = cy.z;
    r(0, 2) = cz.x; r(1, 2) = cz.y; r(2, 2) = cz.z;
    r(0, 3) = pos.x; r(1, 3) = pos.y; r(2, 3) = pos.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    // Starts from identity because the diagonal must stay 1 for the point itself to carry through.
    Matrix4x4 r = identity();
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1. Aspect is width over height and
    // only narrows x.
    float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float depth = zFar - zNear;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two terms fix the depth range after the divide by w. With zNear 1 and zFar 3 they are
    // 2 and -3, so z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1. zNear and zFar must differ,
    // and neither may be zero.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = 1.0f; // w = +z: the camera looks down +z
    return r;
}

// Each axis is scaled to a width of 2 and shifted to centre on 0: left 0 and right 10 give scale
// 0.2 and offset -1. The two limits of an axis must differ. w stays 1, so distance does not change
// size.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // This places something at from and turns it towards to, so it maps local space outward. A
    // view matrix, which goes the other way, is its inverse().
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

namespace {

// Cofactor expansion over 2x2 sub-determinants of the top and bottom row pairs.
struct Minors {
    float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    explicit Minors(const Matrix4x4& a) {
        s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
        s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
        s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
        s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
        s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
        s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
        c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
        c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
        c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
        c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
        c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
        c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    }
    // Each s is paired with the c of the two columns it leaves out, so the indices add up to 5.
    // Swapping a sign or an index also breaks inverse().
    float det() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

} // namespace

float Matrix4x4::determinant() const { return Minors(*this).det(); }

Matrix4x4 Matrix4x4::inverse() const {
    Minors n(*this);
    float det = n.det();
    // A matrix that cannot be inverted yields all zeros, which callers can test for. Only an exact
    // zero is caught, so a nearly singular matrix still gives very large elements.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float inv = 1.0f / det;
    const Matrix4x4& a = *this;
    Matrix4x4 r;
    // Transposed cofactors over the determinant. Row i of the result skips source column i;
    // columns 0 and 1 use the c minors, columns 2 and 3 the s minors. For Scale (2, 4, 5) the
    // determinant is 40 and this element is 4 * 5 / 40 = 0.5.
    r(0, 0) = (a(1, 1) * n.c5 - a(1, 2) * n.c4 + a(1, 3) * n.c3) * inv;
    r(0, 1) = (-a(0, 1) * n.c5 + a(0, 2) * n.c4 - a(0, 3) * n.c3) * inv;
    r(0, 2) = (a(3, 1) * n.s5 - a(3, 2) * n.s4 + a(3, 3) * n.s3) * inv;
    r(0, 3) = (-a(2, 1) * n.s5 + a(2, 2) * n.s4 - a(2, 3) * n.s3) * inv;
    r(1, 0) = (-a(1, 0) * n.c5 + a(1, 2) * n.c2 - a(1, 3) * n.c1) * inv;
    r(1, 1) = (a(0, 0) * n.c5 - a(0, 2) * n.c2 + a(0, 3) * n.c1) * inv;
    r(1, 2) = (-a(3, 0) * n.s5 + a(3, 2) * n.s2 - a(3, 3) * n.s1) * inv;
    r(1, 3) = (a(2, 0) * n.s5 - a(2, 2) * n.s2 + a(2, 3) * n.s1) * inv;
    r(2, 0) = (a(1, 0) * n.c4 - a(1, 1) * n.c2 + a(1, 3) * n.c0) * inv;
    r(2, 1) = (-a(0, 0) * n.c4 + a(0, 1) * n.c2 - a(0, 3) * n.c0) * inv;
    r(2, 2) = (a(3, 0) * n.s4 - a(3, 1) * n.s2 + a(3, 3) * n.s0) * inv;
    r(2, 3) = (-a(2, 0) * n.s4 + a(2, 1) * n.s2 - a(2, 3) * n.s0) * inv;
    r(3, 0) = (-a(1, 0) * n.c3 + a(1, 1) * n.c1 - a(1, 2) * n.c0) * inv;
    r(3, 1) = (a(0, 0) * n.c3 - a(0, 1) * n.c1 + a(0, 2) * n.c0) * inv;
    r(3, 2) = (-a(3, 0) * n.s3 + a(3, 1) * n.s1 - a(3, 2) * n.s0) * inv;
    r(3, 3) = (a(2, 0) * n.s3 - a(2, 1) * n.s1 + a(2, 2) * n.s0) * inv;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    // Written to a separate matrix, because swapping in place through this loop would overwrite
    // elements before they are read.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// Order matters: (A * B) * v equals A * (B * v), so B acts first. To place a child under a parent,
// the parent goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    return r;
}

// No divide happens here, so the caller gets the raw w.
Vector4 Matrix4x4::operator*(Vector4 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Needed for Perspective, where w equals the input z and the divide makes far points converge. w
// must not be zero, which for that matrix rules out points with z = 0.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    return Vector3(r.x, r.y, r.z) / r.w;
}

// Skips the bottom row and the divide. It agrees with MultiplyPoint when that row is (0, 0, 0, 1),
// as TRS, Translate, Scale and Ortho leave it, but not for Perspective.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Column 3 is left out, so moving an object does not alter its directions. Scale still applies, so
// a unit vector may not stay unit length, and normals under uneven scale need the inverse
// transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

} // namespace Engine
