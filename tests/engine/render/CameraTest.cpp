/*
 * Checks how a camera converts points between world, viewport and screen, how its viewport
 * rectangle maps to pixels, and which cameras the engine lists. The fixture resets the screen
 * before and after each test, because the pixel values expected here depend on its size. It places
 * the camera off the origin and turned, so that a forgotten offset or rotation shows up in the
 * results.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "engine/window/Screen.h"

using namespace Engine;

namespace {

class CameraTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->transform()->SetPosition(Vector3(1, 2, 3));
        cam->transform()->SetRotation(Quaternion::Euler(10, 30, 0));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::Reset();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    Camera* cam = nullptr;
};

TEST_F(CameraTest, PointsRoundTripBetweenWorldViewportAndScreenInBothProjections) {
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        // x and y are fractions of the view and z is the distance in front of the camera; the last
        // point lies on a corner.
        for (Vector3 vp : {Vector3(0.5f, 0.5f, 10), Vector3(0.1f, 0.9f, 4), Vector3(1, 0, 50)}) {
            Vector3 world = cam->ViewportToWorldPoint(vp);
            ExpectNear(cam->WorldToViewportPoint(world), vp);
            Vector3 screen = cam->ViewportToScreenPoint(vp);
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
        }
    }
    // The viewport centre lies straight ahead.
    cam->orthographic = false;
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10)), cam->transform()->position() + cam->transform()->forward() * 10);
    // The middle of a 1280 by 720 screen.
    Ray r = cam->ScreenPointToRay(Vector3(640, 360, 0));
    ExpectNear(r.direction, cam->transform()->forward());
}

TEST_F(CameraTest, ViewportRectsMapToPixelsAndScreenPointsFollowThem) {
    cam->rect = Rect(0.5f, 0, 0.5f, 0.5f);
    Rect px = cam->pixelRect();
    EXPECT_FLOAT_EQ(px.x, 640);
    EXPECT_FLOAT_EQ(px.width, 640);
    EXPECT_FLOAT_EQ(px.height, 360);
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 360.0f);
    ExpectNear(cam->ViewportToScreenPoint(Vector3(0, 0, 1)), Vector3(640, 0, 1));
    cam->rect = Rect(0.8f, 0.8f, 0.5f, 0.5f);  // runs off the screen: clipped
    // Starting at 0.8, only 0.2 of the width is left on the screen: 0.2 * 1280 = 256 and not 640.
    EXPECT_FLOAT_EQ(cam->pixelRect().width, 256);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndAllCamerasComeInDepthOrder) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    // Lower depth comes first, so this camera leads the list although it was created later.
    second->depth = -1;
    cam->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], second);
    // The tag stays on, so this shows that a disabled camera is left out of both lookups.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    // One bit per layer: with only bit 3 set the camera sees layer 3 and not layer 4.
    cam->cullingMask = 1 << 3;
    EXPECT_TRUE(cam->Sees(3));
    EXPECT_FALSE(cam->Sees(4));
}

} // namespace
