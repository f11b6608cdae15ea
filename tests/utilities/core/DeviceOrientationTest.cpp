/*
 * Simulates device turns and checks how the screen follows them, then checks how an orthographic
 * camera is fitted to a sprite. The orientation tests set a device orientation, let engine time
 * pass, and compare the screen with the changes that the listener collected. The camera tests
 * first try the size formula on plain numbers, then run the component in a scene. Screen state is
 * static, so it is reset once a test is done with it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "utilities/core/DeviceOrientationManager.h"
#include "utilities/core/SetCameraSize.h"

using namespace Engine;
using Utilities::DeviceOrientationManager;

namespace {

class DeviceOrientationTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        // Starts taller than wide, so a width above the height later proves that the simulated
        // screen has turned.
        Screen::SetResolution(720, 1280, false);
        // Screen and device begin in agreement; a recorded change therefore comes from a turn made
        // in the test.
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
        DeviceOrientationManager::OnScreenOrientationChanged.AddListener([this](ScreenOrientation o) { changes.push_back(o); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::Reset();
    }
    // Holds the raised orientations in order, so repeats show up as extra entries.
    std::vector<ScreenOrientation> changes;
};

TEST_F(DeviceOrientationTest, FollowsAnAllowedTurnWithinHalfASecondAndRaisesOnce) {
    DeviceOrientationManager::Init();
    EXPECT_EQ(DeviceOrientationManager::CurrentOrientation(), ScreenOrientation::Portrait);
    // Gets past the first poll at 1 s. With polls every half second the next is due at 1.5 s,
    // inside the 0.55 s waited after the turn, which ends at 1.75 s.
    Seconds(1.2f);
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    Seconds(0.55f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_GT(Screen::width(), Screen::height());  // the desktop simulates the turn
    // Several more polls see the same orientation and must not raise the event again.
    Seconds(2);
    EXPECT_EQ(changes, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
}

TEST_F(DeviceOrientationTest, ATurnTheSettingsForbidChangesNothing) {
    Screen::autorotateToLandscapeLeft = false;
    DeviceOrientationManager::Init();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // Long enough for a number of polls, so an unchanged screen is not just a poll that has yet to
    // come.
    Seconds(3);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetDeviceOrientation(DeviceOrientation::FaceUp);  // says nothing about the turn
    Seconds(1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DeviceOrientationTest, TheFirstPollIsOneSecondAfterCreation) {
    DeviceOrientationManager::Init();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    // The waits of 0.9 s and then 0.2 s end on either side of the one-second mark.
    Seconds(0.9f);
    EXPECT_TRUE(changes.empty());
    Seconds(0.2f);
    EXPECT_EQ(changes, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeRight});
}

TEST_F(DeviceOrientationTest, ForcingHoldsAnOrientationUntilAutomaticRotationIsAskedFor) {
    DeviceOrientationManager::Init();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // The forced orientation differs from the device's, so a poll that still followed the device
    // would undo it. The screen changes within the call, with no frame run.
    DeviceOrientationManager::ForceOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    EXPECT_FALSE(DeviceOrientationManager::AutoRotateScreen);
    Seconds(3);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    DeviceOrientationManager::ForceOrientation(ScreenOrientation::Unknown);  // ignored
    EXPECT_FALSE(DeviceOrientationManager::AutoRotateScreen);
    DeviceOrientationManager::ForceOrientation(ScreenOrientation::AutoRotation);
    // Polling resumes and takes up the LandscapeLeft that the device has reported since the start.
    Seconds(0.6f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // A forced turn raises the event like an automatic one; the ignored Unknown adds no entry.
    EXPECT_EQ(changes, (std::vector<ScreenOrientation>{ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft}));
}

TEST(SetCameraSizeTest, FitsTheTighterSideOrTheOneAskedFor) {
    // The size is half the visible height. Fitting the width takes w / aspect / 2, here 20 / 0.5 /
    // 2 = 20, and fitting the height takes h / 2 = 5; with both asked for, the larger wins. At
    // aspect 3 the width needs just 3.33, so the height's 5 stands. With neither, -1 says that
    // there is no size to set.
    struct Case {
        float w, h, aspect;
        bool fitX, fitY;
        float size;
    } cases[] = {
        {20, 10, 0.5f, true, true, 20},   // narrow screen: the width decides
        {20, 10, 0.5f, false, true, 5},
        {20, 10, 0.5f, true, false, 20},
        {20, 10, 2.0f, true, true, 5},    // aspect equal to the sprite's: the height
        {20, 10, 3.0f, true, true, 5},
        {20, 10, 0.5f, false, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Utilities::SetCameraSize::FittedSize(c.w, c.h, c.aspect, c.fitX, c.fitY), c.size)
            << c.w << "x" << c.h << " aspect " << c.aspect << " fit " << c.fitX << c.fitY;
}

class SetCameraSizeSceneTest : public RoadvexTest::EngineTest {};

TEST_F(SetCameraSizeSceneTest, SetsTheMainCameraFromTheSpriteBoundsAtStart) {
    Screen::SetResolution(500, 1000, false);
    auto* camGo = GameObject::Create("Camera");
    // The component is given no camera; it goes to the main one, which this tag marks.
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    auto sprite = std::make_shared<UI::Sprite>();
    sprite->texture = Texture2D::Create(2000, 1000);
    sprite->region = Rect(0, 0, 2000, 1000);
    auto* sr = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    auto* fit = GameObject::Create("Fit")->AddComponent<Utilities::SetCameraSize>();
    fit->refSprite = sr;
    fit->fitX = fit->fitY = true;
    // The component does its work in this frame, so its sprite and flags must be set before it.
    Frames(1);
    // The screen's aspect is 500 / 1000 = 0.5 and the sprite's 2000 pixels are 20 units wide, so
    // 20 / 0.5 / 2 = 20.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 20);

    auto* none = GameObject::Create("NoFit")->AddComponent<Utilities::SetCameraSize>();
    none->refSprite = sr;
    // The flags of the new component keep their defaults and it leaves the 7 alone. The first
    // component leaves it alone too, which shows that it does not fit the camera again in later
    // frames.
    cam->orthographicSize = 7;
    Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
    Screen::Reset();
}

} // namespace
