/*
 * Drives the race and garage cameras, the turntable and the sky box with a hand-set clock and
 * checks where they settle. The fixture supplies a car with a rigid body and writes the static
 * frame times itself. Most tests call Update directly, so physics does not run and the car stays
 * where it was put even while its body reports a velocity. Loops of 600 updates stand for ten
 * seconds, enough for the smoothing to die out. Setting the scaled time to 0 plays the part of a
 * pause.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/MnTime.h"
#include "game/core/MyMathf.h"
#include "game/race/FollowerCam.h"
#include "game/race/RotateCam.h"
#include "game/race/RotateTarget.h"
#include "game/race/SmoothFollow.h"
#include "game/race/SmoothFreeCam.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Size of the shortest turn between two angles, so 359.9 and 0.1 are 0.2 apart. Euler angles read
// back near 0 or 360 cannot be compared by plain subtraction.
float AngleGap(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

class FollowCamTest : public RoadvexTest::EngineTest {
protected:
    Transform* car = nullptr;
    Rigidbody* body = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        car = GameObject::Create("Car")->transform();
        body = car->gameObject()->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // Both times are static and no clock component is created here, so the tests own these
        // values and can change one without the other.
        MnTime::unscaledDeltaTime = 1.0f / 60.0f;
        MnTime::deltaTime = 1.0f / 60.0f;
    }
    void TearDown() override {
        // The static times outlive the scene; left at 1/60 they would leak into tests that run
        // later.
        MnTime::unscaledDeltaTime = MnTime::deltaTime = 0;
        EngineTest::TearDown();
    }
    template <class T> T* MakeCam(Transform* parent = nullptr) {
        auto* go = GameObject::Create("Cam", parent);
        // The camera goes on first, so that it is already there when the follow component is
        // added.
        go->AddComponent<Camera>();
        return go->AddComponent<T>();
    }
};

TEST_F(FollowCamTest, FollowerDetachesAndTurnsWithTheCarOnlyAboveMinSpeed) {
    auto* holder = GameObject::Create("Holder")->transform();
    auto* cam = MakeCam<FollowerCam>(holder);
    // Checked straight after creation: the camera has left its holder before any update ran.
    EXPECT_EQ(cam->transform()->parent(), nullptr);
    cam->target = car;
    car->SetEulerAngles({0, 90, 0});

    // Crawling: the angle stays, only the position follows.
    body->SetVelocity({2, 0, 0});
    cam->Update();
    EXPECT_NEAR(cam->transform()->eulerAngles().y, 0, 1e-3);
    // With the camera's heading still 0, ten units behind the car at the origin is (0, 0, -10),
    // although the car itself faces 90.
    EXPECT_NEAR((cam->transform()->position() - Vector3(0, 0, -10)).magnitude(), 0, 1e-3);
    // The view widens by 0.2 degrees per unit of speed: 60.4 at 2 and 64 at 20.
    EXPECT_NEAR(cam->GetComponent<Camera>()->fieldOfView, 60 + 2 * 0.2f, 1e-3);

    // Forward at 20: the heading closes on the car's, the pitch on the height offset.
    body->SetVelocity({20, 0, 0});
    for (int i = 0; i < 600; ++i) cam->Update();
    Vector3 e = cam->transform()->eulerAngles();
    EXPECT_LT(AngleGap(e.y, 90), 0.1f);
    EXPECT_LT(AngleGap(e.x, 3), 0.1f);
    EXPECT_NEAR(cam->GetComponent<Camera>()->fieldOfView, 64, 1e-3);
    // Only the angles are smoothed. The position is exactly ten units back along the camera's own
    // forward, whatever angle it has reached.
    Vector3 behind = car->position() - cam->transform()->forward() * 10;
    EXPECT_NEAR((cam->transform()->position() - behind).magnitude(), 0, 1e-3);

    // Reversing: the wanted heading flips and the camera swings round to face the car's front.
    body->SetVelocity({-20, 0, 0});
    cam->Update();
    // rotationVector holds the wanted heading, 90 + 180 = 270, after a single update, while the
    // transform still has to ease round to it.
    EXPECT_NEAR(cam->rotationVector.y, 270, 1e-3);
    for (int i = 0; i < 600; ++i) cam->Update();
    EXPECT_LT(AngleGap(cam->transform()->eulerAngles().y, 270), 0.1f);
}

TEST_F(FollowCamTest, FollowerOnAKinematicTargetKeepsViewAndRotation) {
    auto* cam = MakeCam<FollowerCam>();
    cam->target = car;
    // A kinematic body gives the camera no speed to work with, so view and angles stay as set
    // while the position still follows the moved car.
    body->SetIsKinematic(true);
    cam->transform()->SetEulerAngles({10, 20, 0});
    car->SetPosition({5, 0, 5});
    cam->Update();
    EXPECT_FLOAT_EQ(cam->GetComponent<Camera>()->fieldOfView, 60);
    EXPECT_LT(AngleGap(cam->transform()->eulerAngles().y, 20), 1e-3f);
    EXPECT_NEAR((cam->transform()->position() - (car->position() - cam->transform()->forward() * 10)).magnitude(), 0, 1e-3);
}

TEST_F(FollowCamTest, SmoothFollowTrailsTheHeadingAndEasesHeight) {
    auto* cam = MakeCam<SmoothFollow>();
    cam->target = car;
    car->SetEulerAngles({0, 90, 0});
    for (int i = 0; i < 600; ++i) cam->Update();
    Vector3 p = cam->transform()->position();
    // A car heading of 90 faces +x, so trailing it by ten units means x = -10.
    EXPECT_NEAR(p.x, -10, 0.05);
    EXPECT_NEAR(p.y, 5, 0.05);
    // Unscaled time: the pause does not stop it.
    MnTime::deltaTime = 0;
    car->SetPosition({0, 2, 0});
    for (int i = 0; i < 600; ++i) cam->Update();
    // The car's new height 2 plus the camera's own 5 gives 7. Only the unscaled time still
    // advances, so reaching this height shows which clock is used.
    EXPECT_NEAR(cam->transform()->position().y, 7, 0.05);
    Vector3 look = (car->position() - cam->transform()->position()).normalized();
    EXPECT_NEAR(Vector3::Dot(look, cam->transform()->forward()), 1, 1e-4);
}

TEST_F(FollowCamTest, SmoothFreeCamViewWidensWithMeasuredSpeed) {
    // The view grows from 60 to 80 over 0 to 100 km/h and stops there. 10 units a second are 36
    // km/h, hence 60 + 20 * 0.36 = 67.2; 60 units a second are 216 km/h and still give 80.
    struct Row { float unitsPerSecond, fov; } rows[] = {{0, 60}, {10, 67.2f}, {100 / 3.6f, 80}, {60, 80}};
    for (auto row : rows) {
        auto* cam = MakeCam<SmoothFreeCam>();
        cam->target = car;
        car->SetPosition({0, 0, 0});
        Frames(1);  // first frame takes lastPos
        // The speed is measured as distance from lastPos over the unscaled frame time. Placing the
        // car row.unitsPerSecond / 60 further on yields exactly the row's speed.
        cam->lastPos = car->position();
        car->SetPosition({0, 0, row.unitsPerSecond / 60.0f});
        MnTime::unscaledDeltaTime = 1.0f / 60.0f;
        cam->Update();
        EXPECT_NEAR(cam->GetComponent<Camera>()->fieldOfView, row.fov, 0.01) << row.unitsPerSecond;
        GameObject::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(FollowCamTest, SmoothFreeCamSkipsAFrameWithoutTime) {
    auto* cam = MakeCam<SmoothFreeCam>();
    cam->target = car;
    cam->lastPos = {0, 0, 0};
    car->SetPosition({0, 0, 1});
    // One unit moved in zero time would be an infinite speed, so the update must leave speed and
    // view alone.
    MnTime::unscaledDeltaTime = 0;
    cam->Update();
    EXPECT_FALSE(std::isnan(cam->speed));
    EXPECT_FALSE(std::isinf(cam->speed));
    EXPECT_FLOAT_EQ(cam->GetComponent<Camera>()->fieldOfView, 60);
}

TEST_F(FollowCamTest, RotateCamLimits) {
    // The x of delta is added to the heading and the y is subtracted from the pitch, so -20 tilts
    // to +20. In min and max, x limits the pitch and y the heading. The second row asks for 50 on
    // both axes and is held at 30 and 40.
    struct Row { Vector3 start, delta; Vector2 min, max; float pitch, heading; } rows[] = {
        {{0, 0, 0}, {0, -20, 0}, {0, 0}, {30, 40}, 20, 0},          // pitch down within limits
        {{0, 0, 0}, {50, -50, 0}, {0, 0}, {30, 40}, 30, 40},        // both past the top
        {{0, 0, 0}, {0, 10, 0}, {-30, -60}, {30, 60}, 350, 0},      // just under 0 stays -10 (read back as 350)
        {{0, 0, 0}, {-90, 0, 0}, {-30, -60}, {30, 60}, 0, 300},     // heading held at -60
        {{20, 0, 0}, {0, 10, 0}, {10, 0}, {30, 0}, 10, 0},          // plain limits inside [0, 360]
    };
    for (auto& r : rows) {
        auto* go = GameObject::Create("Orbit");
        auto* rc = go->AddComponent<RotateCam>();
        rc->min = r.min;
        rc->max = r.max;
        go->transform()->SetLocalEulerAngles(r.start);
        rc->Rotate(r.delta);
        Vector3 e = go->transform()->localEulerAngles();
        EXPECT_LT(AngleGap(e.x, r.pitch), 1e-2f) << r.delta.x << "," << r.delta.y;
        EXPECT_LT(AngleGap(e.y, r.heading), 1e-2f) << r.delta.x << "," << r.delta.y;
    }
    EXPECT_FLOAT_EQ(MyMathf::ClampEulerAngle(-350, -30, 30), -30);
}

TEST_F(FollowCamTest, RotateTargetMomentumDecaysAndStopsInPause) {
    auto* go = GameObject::Create("Turntable");
    auto* rt = go->AddComponent<RotateTarget>();
    rt->autoRotate = false;
    // Limits of a full turn each way keep the clamp from stopping the momentum under test.
    rt->min = {-360, -360};
    rt->max = {360, 360};
    Frames(1);
    rt->Rotate({0, 100, 0});
    MnTime::deltaTime = 1.0f / 60.0f;
    float before = rt->lastDelta.y;
    rt->Update();
    // The leftover delta loses 2 * deltaTime of itself per update, so a longer frame takes away
    // more.
    EXPECT_NEAR(rt->lastDelta.y / before, 1 - 2.0f / 60.0f, 1e-5);  // about 3.3 % a frame
    MnTime::deltaTime = 0;
    Vector3 held = go->transform()->localEulerAngles();
    for (int i = 0; i < 10; ++i) rt->Update();
    EXPECT_NEAR((go->transform()->localEulerAngles() - held).magnitude(), 0, 1e-5);
}

TEST_F(FollowCamTest, RotateTargetAutoTurnsUntilSelectedOrFocused) {
    auto* go = GameObject::Create("Turntable");
    auto* rt = go->AddComponent<RotateTarget>();
    rt->autoSpeed = {0, 1, 0};
    rt->min = {-360, -360};
    rt->max = {360, 360};
    Frames(1);
    // Clears what the first frame left, so the next value comes from AutoRotate alone.
    rt->lastDelta = {};
    rt->AutoRotate();
    EXPECT_FLOAT_EQ(rt->lastDelta.y, 1);
    // Setting an angle takes the focus, and the automatic turn then yields 0 until Selected(false)
    // releases it. Without that the turntable would drift away from the 45 degrees it is easing
    // to.
    rt->SetAngle({0, 45, 0});
    EXPECT_TRUE(rt->isFocus);
    rt->AutoRotate();
    EXPECT_FLOAT_EQ(rt->lastDelta.y, 0);
    for (int i = 0; i < 600; ++i) rt->Update();
    EXPECT_LT(AngleGap(go->transform()->localEulerAngles().y, 45), 0.05f);
    rt->Selected(false);
    rt->AutoRotate();
    EXPECT_FLOAT_EQ(rt->lastDelta.y, 1);
}

} // namespace

#include "game/race/BoxSky.h"

namespace {

// Reuses the car fixture for its clock handling, above all for the teardown that clears the static
// times.
class BoxSkyTest : public FollowCamTest {};

TEST_F(BoxSkyTest, LayersTurnAtAFixedRandomSpeedAndStandStillInPause) {
    // The speed is drawn at random, so twenty fresh skies are tried to make a value outside the
    // limits likely to show.
    for (int run = 0; run < 20; ++run) {
        auto* main = GameObject::Create("Main Camera");
        // The sky is never handed the main camera; it has to find it by this tag.
        main->SetTag("MainCamera");
        auto* mainCam = main->AddComponent<Camera>();
        auto* skyCam = GameObject::Create("Sky Camera")->AddComponent<Camera>();
        auto* pivot = GameObject::Create("Clouds")->transform();
        auto* sky = GameObject::Create("BoxSky")->AddComponent<BoxSky>();
        sky->boxCam = skyCam;
        sky->boxSkyLayer = {{pivot, 2.0f}};
        MnTime::deltaTime = 1.0f;
        Frames(1);
        float speed = sky->curRotSpeed;
        EXPECT_LE(std::fabs(speed), 1.0f);
        float turned = Mathf::DeltaAngle(0, pivot->localEulerAngles().y);
        // The turn is layer factor * speed * time. With factor 2, a time of 1 and a speed between
        // -1 and 1 it stays within 2 degrees, far from the wrap at 180.
        EXPECT_NEAR(turned, 2 * speed, 1e-3);

        // Paused: the layers hold, the sky camera still turns and zooms with the main one.
        MnTime::deltaTime = 0;
        main->transform()->SetEulerAngles({0, 40, 0});
        mainCam->fieldOfView = 75;
        Frames(1);
        EXPECT_NEAR(Mathf::DeltaAngle(0, pivot->localEulerAngles().y), turned, 1e-3);
        EXPECT_LT(AngleGap(skyCam->transform()->eulerAngles().y, 40), 1e-3f);
        EXPECT_FLOAT_EQ(skyCam->fieldOfView, 75);
        EXPECT_EQ(sky->curRotSpeed, speed);
        // Clears the scene so that the next run has a single camera with the main tag. The frame
        // time is then written again, since SetUp does not run between the turns of this loop.
        Runtime::Reset();
        MnTime::unscaledDeltaTime = 1.0f / 60.0f;
    }
}

} // namespace
