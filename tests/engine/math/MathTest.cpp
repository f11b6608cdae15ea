/*
 * Checks the engine's math types against values worked out by hand, from scalar helpers through
 * vectors, quaternions and matrices to shapes and colours. Many tests walk a small table of inputs
 * and expected results and compare through the tolerant helpers in the anonymous namespace.
 * Together they pin the conventions that other code builds on: angles in degrees, x right, y up
 * and z forward, products that apply their rightmost factor first, and column-major matrices. Each
 * test keeps its state in locals, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace Engine;

namespace {

// Absolute, not relative. Floats near 360 are about 3e-5 apart, so this leaves room for a few
// rounding steps on angles.
constexpr float kTol = 1e-4f;

// Checks each component on its own and carries on after a failure, so one bad vector reports every
// component that is off. The reported line is in this helper, not in the calling test.
void ExpectNear(Vector3 a, Vector3 b, float tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Compares by the angle between the two rotations, in degrees, not component by component.
// Rounding that turns the result by less than 0.05 degrees passes.
bool SameRotation(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.05f; }

// Walks the flat storage, where element i is row i % 4 of column i / 4. A failure at element 13
// therefore means row 1 of column 3, the y translation.
void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = kTol) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

} // namespace

TEST(MathfTest, RoundHalvesToEven) {
    struct Case { float in; float out; };
    // The ties tell this apart from rounding halves away from zero, which would give 1 for 0.5 and
    // 3 for 2.5. The expected 0 for -0.5 also accepts negative zero, since the two compare equal.
    for (Case c : {Case{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-0.5f, 0.0f}, {-1.5f, -2.0f},
                   {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Zero counts as positive, so the result can be used as a factor without wiping out the
    // product.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(MathfTest, AngleWrapping) {
    struct Case { float current, target, delta; };
    // The result is the shortest signed turn. From 350 to 10 the raw difference is -340, and
    // adding a full turn gives 20. From 0 to 270 the raw 270 is more than half a turn, so it
    // becomes -90. An exact half turn comes out as +180, even for a target of -540.
    for (Case c : {Case{0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                   {720, 0, 0}, {-30, 30, 60}, {0, -540, 180}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, kTol) << c.current << " -> " << c.target;
    }
    struct RepeatCase { float t, length, out; };
    // Repeat rounds the quotient down, unlike fmod, so negative input lands inside the range: -10
    // is one length below zero and becomes 350. The upper end is excluded, so 360 wraps to 0.
    for (RepeatCase c : {RepeatCase{370, 360, 10}, {-10, 360, 350}, {360, 360, 0}, {-0.5f, 2, 1.5f}, {5, 2.5f, 0}}) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.out, kTol) << c.t;
    }
    // The result is not wrapped back: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, kTol);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, kTol);
    // Rises from 0 to 2 and then falls, so 3 is one unit into the way back.
    EXPECT_NEAR(Mathf::PingPong(3, 2), 1.0f, kTol);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    // The caller owns the velocity. SmoothDamp reads and updates it on each call, so the same
    // variable has to be passed for the whole motion.
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 300; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Fatal, so the loop stops at the first overshoot instead of reporting every later step.
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // The speed limit holds.
    value = 0.0f;
    // Cleared together with the value so that the second run starts from rest.
    velocity = 0.0f;
    float prev = value;
    for (int i = 0; i < 60; ++i) {
        // At 5 units per second a step of 0.1 seconds may cover 0.5 units. Sixty steps reach 30 at
        // most, so the target of 100 stays far away and the limit is tested through the whole
        // loop.
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
        EXPECT_LE(value - prev, 5.0f * 0.1f + 1e-4f);
        prev = value;
    }

    Vector3 pos, vel;
    // The vector form needs its velocity kept between calls in the same way. The negative y target
    // covers a component that moves downwards.
    for (int i = 0; i < 300; ++i) pos = Vector3::SmoothDamp(pos, {3, -4, 5}, vel, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    ExpectNear(pos, {3, -4, 5}, 1e-3f);
    // A zero time step must not divide by zero.
    float v = 0.0f;
    // With no time passed the current value comes back unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 2.0f, v, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
}

TEST(MathfTest, PerlinNoiseStaysInRangeAndIsSmooth) {
    for (int i = 0; i < 2000; ++i) {
        // Sweeps x from -100 to about 246 and y from 7 to about 189, so negative coordinates and
        // many whole-number crossings are covered.
        float x = i * 0.173f - 100.0f, y = i * 0.091f + 7.0f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        // A step of 0.001 may change the noise by 0.01 at most. A jump in the noise between x and
        // x + 0.001 would show up here.
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
    }
    // A constant function would pass the range and smoothness checks above, so two distant points
    // have to differ.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(5.3f, 2.7f));
}

TEST(VectorTest, AnglesAndProjections) {
    // A positive angle turns forward towards right when up is the axis. The cross product below
    // fixes the same handedness: right cross up is forward.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, kTol);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, kTol);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, kTol);
    // A zero vector has no direction, so the angle is defined as 0 instead of coming out as NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3});
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
    // The input has length 5, so clamping to 1 divides each component by 5.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
    EXPECT_NEAR(Vector3(1, 2, 3).normalized().magnitude(), 1.0f, 1e-6f);
    // Normalizing zero gives zero back, so callers get no NaN from a division by the length.
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, kTol);
    // Vector equality has a tolerance: a difference near 1e-6 is equal, one of 1e-3 is not.
    // EXPECT_EQ on Vector3 goes through the same operator and is just as forgiving.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(VectorTest, SlerpKeepsEndpointsAndInterpolatesLength) {
    ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.0f), Vector3::forward());
    ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 1.0f), Vector3::right() * 3.0f);
    // Direction and length are interpolated separately. Halfway between lengths 1 and 3 the length
    // is 2, while the direction has turned 45 of the 90 degrees.
    Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, kTol);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward()), 45.0f, 1e-3f);
    // Opposite vectors still turn through a half circle of the same radius.
    Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    // Opposite vectors define no single plane to turn in, so the test fixes the length and the
    // right angle to the start but not which side the path takes.
    EXPECT_NEAR(half.magnitude(), 1.0f, kTol);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, kTol);
}

TEST(QuaternionTest, RotationConvention) {
    struct Case { Quaternion q; Vector3 in, out; };
    for (const Case& c : {
             Case{Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
             Case{Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
             Case{Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
             Case{Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
             Case{Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
             // Z first, then X, then Y: any other order gives a different answer for these.
             Case{Quaternion::Euler(90, 90, 0), Vector3::up(), Vector3::right()},
             Case{Quaternion::Euler(0, 90, 90), Vector3::right(), Vector3::up()},
             Case{Quaternion::Euler(90, 0, 90), Vector3::right(), Vector3::forward()},
         }) {
        // Euler(90, 90, 0) shows the order: X first tips up to forward, then Y turns forward to
        // right. With Y first, up would stay put and X would leave it at forward.
        ExpectNear(c.q * c.in, c.out);
    }
    Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(0, 60, 0);
    EXPECT_TRUE(SameRotation(composed, Quaternion::Euler(0, 90, 0)));
    // The product applies its rightmost factor first, so this spells out the Z, X, Y order that
    // Euler uses.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(10, 20, 30),
                             Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30)));
}

TEST(QuaternionTest, EulerRoundTripsIntoRange) {
    struct Case { Vector3 in, out; };
    // These inputs keep the pitch between -90 and 90, where the angles can be compared one by one
    // once each is wrapped, as with -90 to 270 and 400 to 40.
    for (const Case& c : {
             Case{{10, 20, 30}, {10, 20, 30}},
             Case{{0, -90, 0}, {0, 270, 0}},
             Case{{-45, 0, 0}, {315, 0, 0}},
             Case{{0, 0, -10}, {0, 0, 350}},
             Case{{0, 400, 0}, {0, 40, 0}},
             Case{{80, 170, 300}, {80, 170, 300}},
             Case{{0, 0, 0}, {0, 0, 0}},
         }) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 2e-3f);
    }
    // Any angles, including straight up and down, come back in [0, 360) as the same rotation.
    for (Vector3 in : {Vector3{90, 30, 0}, Vector3{-90, 10, 40}, Vector3{270, 0, 0}, Vector3{135, 200, -70},
                       Vector3{-170, -170, 359.99f}, Vector3{89.99f, 45, 45}}) {
        Quaternion q = Quaternion::Euler(in);
        // The angles may differ from the input and still be right. Pitch 135, yaw 200, roll -70 is
        // the same rotation as 45, 20, 110, and at a pitch of 90 yaw and roll turn about one axis.
        // That is why the rotations are compared below and not the numbers.
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The strict bound matters because adding 360 to a tiny negative angle can round to
            // exactly 360.
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << in.x << "," << in.y << "," << in.z;
    }
}

TEST(QuaternionTest, LookRotationAndFromTo) {
    struct Case { Vector3 forward, up; };
    for (const Case& c : {Case{{0, 0, 1}, {0, 1, 0}}, Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -1}, {0, 1, 0}},
                          Case{{1, 2, 3}, {0, 1, 0}}, Case{{0, -1, 0}, {0, 0, 1}}, Case{{1, 0, 0}, {0, 0, 1}}}) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        // The given up is a hint and need not be perpendicular to forward. The rotated up has to
        // be at a right angle to forward and lean towards the hint; for forward (1, 2, 3) its dot
        // product with the hint is about 0.85.
        Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, kTol);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // Up parallel to forward or a zero forward still give a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    // The second and third pairs are opposite vectors, whose cross product is zero and gives no
    // axis. Various axes are valid there, so the check is where the start vector lands. The last
    // pair has unequal lengths, hence the normalizing.
    for (auto [from, to] : {std::pair{Vector3{1, 0, 0}, Vector3{0, 0, 1}}, std::pair{Vector3{0, 0, 1}, Vector3{0, 0, -1}},
                            std::pair{Vector3{1, 0, 0}, Vector3{-1, 0, 0}}, std::pair{Vector3{1, 2, 3}, Vector3{-3, 1, 0}}}) {
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(QuaternionTest, SlerpLerpAndRotateTowards) {
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 100, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    // The factor is clamped, so 2 stops at the end and does not turn past it.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // Takes the short way even when the inputs sit in opposite hemispheres.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    // Negating all four components leaves the rotation as it is but makes the dot product with a
    // about -0.71 instead of 0.71. Blending without allowing for the sign would take the long way
    // round. At one half, Lerp agrees with Slerp by symmetry, so both expect 55.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 55, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, nb, 0.5f), Quaternion::Euler(0, 55, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0)));
    // The step is larger than the 90 degrees left, so the result stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 1000), b);

    Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    float angle;
    Vector3 axis;
    // Both results come back through the reference arguments. The axis went in with length 1.41
    // and has to come out with length 1.
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
}

TEST(MatrixTest, TRSMatchesQuaternionAndInverts) {
    // The three scale factors differ, so a swapped axis or scaling after the rotation changes the
    // result.
    Vector3 pos{1, -2, 3}, scale{2, 0.5f, 3};
    Quaternion rot = Quaternion::Euler(20, 130, -40);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-3, 2, 7}}) {
        // A point is scaled, then rotated, then moved. The zero point isolates the translation,
        // and (-3, 2, 7) becomes (-6, 1, 21) before it is rotated.
        ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(p, scale));
        ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(p, scale));
        // A direction takes no translation, so pos is missing from the expected value.
        ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(p, scale));
    }
    ExpectNearMatrix(Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), m);
    ExpectNearMatrix(m * m.inverse(), Matrix4x4::identity());
    ExpectNearMatrix(m.inverse() * m, Matrix4x4::identity());
    // Two transforms in a row add up rounding, hence the wider tolerance.
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6}, 1e-3f);

    // A projection's bottom row is not 0, 0, 0, 1, so this needs a full 4x4 inverse and not a
    // shortcut for plain transforms.
    Matrix4x4 persp = Matrix4x4::Perspective(60, 1.5f, 0.3f, 500);
    ExpectNearMatrix(persp * persp.inverse(), Matrix4x4::identity());
    ExpectNearMatrix(m.transpose().transpose(), m);
    EXPECT_EQ(m(0, 3), pos.x); // column-major: translation lives in m[12..14]
    EXPECT_EQ(m.m[13], pos.y);

    // A zero y scale makes the determinant 0. The inverse is then the zero matrix, with no
    // infinities.
    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    ExpectNearMatrix(singular.inverse(), Matrix4x4::zero());

    // LookAt places an object in the world and is not a view matrix. Its inverse brings the world
    // origin 5 units in front of the eye at z = -5.
    Matrix4x4 look = Matrix4x4::LookAt({0, 0, -5}, {0, 0, 0}, Vector3::up());
    ExpectNear(look.inverse().MultiplyPoint({0, 0, 0}), {0, 0, 5});
}

TEST(MatrixTest, ProjectionsMapNearAndFarToClipRange) {
    float n = 0.5f, f = 200.0f;
    Matrix4x4 persp = Matrix4x4::Perspective(60, 16.0f / 9.0f, n, f);
    // MultiplyPoint divides by w, so near and far can be compared directly with -1 and 1.
    EXPECT_NEAR(persp.MultiplyPoint({0, 0, n}).z, -1.0f, kTol);
    EXPECT_NEAR(persp.MultiplyPoint({0, 0, f}).z, 1.0f, kTol);
    // The camera looks down +z: visible points have positive w.
    EXPECT_GT((persp * Vector4(0, 0, 10, 1)).w, 0.0f);
    // The top edge of the view cone lands on y = +1; +x stays to the right.
    float topAtTen = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // The field of view is vertical: half of 60 degrees at depth 10 gives a top edge at about
    // 5.77.
    EXPECT_NEAR(persp.MultiplyPoint({0, topAtTen, 10}).y, 1.0f, kTol);
    EXPECT_GT(persp.MultiplyPoint({1, 0, 10}).x, 0.0f);

    // The arguments run left, right, bottom, top, near, far. The two opposite corners below cover
    // all six.
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, n, f);
    ExpectNear(ortho.MultiplyPoint({-4, -2, n}), {-1, -1, -1});
    ExpectNear(ortho.MultiplyPoint({4, 2, f}), {1, 1, 1});
}

TEST(ShapesTest, ContainmentAndIntersections) {
    Rect r = Rect::MinMaxRect(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2})); // far edges are outside
    // The four numbers are x, y, width and height, unlike the corners of MinMaxRect. This one
    // spans 9 to 14 in x and overlaps, while the next starts exactly on the edge at 10 and does
    // not.
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));

    // Built from centre and size, so it starts out spanning -1 to 1. Adding the point moves just
    // the x maximum, to 3.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{3, 0, 0});
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {3, 1, 1});
    // Unlike Rect, the far faces belong to the box, and boxes that merely touch at x = 3
    // intersect.
    EXPECT_TRUE(b.Contains({3, 1, 1}));
    EXPECT_FALSE(b.Contains({3.1f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));
    // Each axis is clamped by itself: 10 to 3, 0.5 stays, -7 to -1.
    ExpectNear(b.ClosestPoint({10, 0.5f, -7}), {3, 0.5f, -1});

    Plane ground(Vector3::up(), Vector3{0, 2, 0});
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 7, 1}), 5.0f, kTol);
    float enter = 0;
    // The direction has length 2 but enter is a distance in units: from y = 10 down to the plane
    // at 2 is 8, not 4 steps of the direction.
    Ray down({1, 10, 1}, {0, -2, 0});
    EXPECT_TRUE(ground.Raycast(down, enter));
    EXPECT_NEAR(enter, 8.0f, kTol);
    ExpectNear(down.GetPoint(enter), {1, 2, 1});
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::up()), enter));
    // A plane behind the ray is a miss, yet enter is still written, with a negative distance.
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::right()), enter));
}

TEST(ColorTest, HsvRoundTripAndPacking) {
    for (Color c : {Color::red(), Color::yellow(), Color::cyan(), Color(0.2f, 0.4f, 0.9f), Color::gray(), Color::black()}) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // The hue is a circle, so 1 would repeat red at 0. Grey and black have no hue of their own
        // but must still give one in this range.
        EXPECT_LT(h, 1.0f);
        // HSV carries no alpha, so the colour comes back opaque.
        EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(c.r, c.g, c.b, 1.0f));
    }
    // Components are clamped before they are packed, and 0.5 * 255 = 127.5 goes to 128.
    EXPECT_EQ(Color32(Color(1.2f, -0.1f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, kTol);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(ColorTest, HexParsingAcceptsTheFourFormsOnly) {
    struct Case { const char* text; bool ok; Color expected; };
    const Case cases[] = {
        {"#ff8000", true, Color(1, 128 / 255.0f, 0, 1)},
        {"#FF800080", true, Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
        {"#f80", true, Color(1, 136 / 255.0f, 0, 1)},  // short forms double each digit
        {"#f80c", true, Color(1, 136 / 255.0f, 0, 204 / 255.0f)},
        {"ff8000", false, {}}, {"#ff800", false, {}}, {"#gg8000", false, {}}, {"", false, {}}, {"#", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a known colour to show that a rejected text leaves the output as it was.
        Color out = Color::magenta();
        EXPECT_EQ(TryParseHexColor(c.text, out), c.ok) << c.text;
        Color want = c.ok ? c.expected : Color::magenta();
        EXPECT_NEAR(out.r, want.r, 1e-6) << c.text;
        EXPECT_NEAR(out.g, want.g, 1e-6) << c.text;
        EXPECT_NEAR(out.a, want.a, 1e-6) << c.text;
    }
}
