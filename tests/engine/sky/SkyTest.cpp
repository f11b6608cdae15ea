/*
 * Moves one sky through chosen hours and checks what it reports and what it writes into the shared
 * render settings. A test sets the hour, runs a frame so the sky can update its light, ambient and
 * fog, then reads them back. Direction, sunrise and sunset are worked out on the call and need no
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class SkyTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSettings::Reset();
        sky = GameObject::Create("Sky")->AddComponent<Sky>();
    }
    void TearDown() override {
        // The settings are static, so they are reset last: nothing written while the engine shuts
        // down reaches the next test.
        EngineTest::TearDown();
        RenderSettings::Reset();
    }
    void At(float hour) {
        sky->Cycle.hour = hour;
        Frames(1);
    }
    Sky* sky = nullptr;
};

TEST_F(SkyTest, TheSunFollowsTheHourAndDayMeansAboveTheHorizon) {
    struct Case {
        float hour;
        // The hours jump about on purpose, so each answer must come from the hour alone and not
        // from the one before.
        bool day;
    } cases[] = {{13, true}, {22, false}, {3, false}, {9, true}, {0, false}, {24, false}, {12, true}};
    for (const auto& c : cases) {
        At(c.hour);
        EXPECT_EQ(sky->IsDay(), c.day) << c.hour;
        EXPECT_EQ(sky->IsNight(), !c.day) << c.hour;
        EXPECT_EQ(sky->SunDirection().y > 0, c.day) << c.hour;
    }
    At(12);
    float noon = sky->SunDirection().y;
    At(8);
    EXPECT_LT(sky->SunDirection().y, noon);  // lower in the morning
    EXPECT_EQ(Sky::instance(), sky);
    EXPECT_EQ(RenderSettings::sun, sky->sunLight());
    // 13.75 is 13 hours and 0.75 * 60 = 45 minutes. std::tm counts months from 0, so 5 is June.
    sky->Cycle.hour = 13.75f;
    std::tm t = sky->Cycle.DateTime();
    EXPECT_EQ(t.tm_hour, 13);
    EXPECT_EQ(t.tm_min, 45);
    EXPECT_EQ(t.tm_mon, 5);
    sky->Cycle.hour = 24;
    EXPECT_EQ(sky->Cycle.DateTime().tm_hour, 23);  // the end of the day is still that day
}

// Turning the path moves the sun round the up axis only: its height and the day stay.
TEST_F(SkyTest, TheSunsPathTurnsAboutTheUpAxis) {
    At(19.3f);
    Vector3 straight = sky->SunDirection();
    EXPECT_GT(straight.x, 0.9f) << "it sets towards +x";
    sky->sunPathAngle = -56;
    // No frame runs between the two reads, so the new angle must count at once.
    Vector3 turned = sky->SunDirection();
    EXPECT_NEAR(turned.y, straight.y, 1e-5f);
    EXPECT_GT(turned.z, 0.9f) << "now it sets ahead, along +z";
    EXPECT_GT(turned.x, 0.0f);
    EXPECT_EQ(sky->IsDay(), straight.y > 0);
}

TEST_F(SkyTest, TheSunLightIsBrightAndWarmByDayDimByNight) {
    At(13);
    Light* sun = sky->sunLight();
    ASSERT_TRUE(sun);
    float day = sun->intensity;
    EXPECT_GT(day, 0.8f);
    EXPECT_LT(sun->transform()->forward().y, 0);  // shines downwards
    At(22);
    EXPECT_LT(sun->intensity, day * 0.3f);
    // At 22 the sun itself is below the horizon, so the light cannot simply keep following it.
    EXPECT_LT(sun->transform()->forward().y, 0);  // the moon too
    At(13);
    // The hour is the same as for the first reading, so only the clouds can lower the intensity.
    sky->Clouds.coverage = 1;
    sky->Clouds.opacity = 1;
    Frames(1);
    EXPECT_LT(sun->intensity, day);  // overcast dims the sun
}

TEST_F(SkyTest, WinterDaysAreShorterAndTheSkyFeedsAmbientAndFog) {
    sky->Cycle.month = 12;
    sky->Cycle.day = 21;
    float winter = sky->SunsetHour() - sky->SunriseHour();
    sky->Cycle.month = 6;
    float summer = sky->SunsetHour() - sky->SunriseHour();
    EXPECT_LT(winter, 11);
    EXPECT_GT(summer, 13);
    At(13);
    Color dayAmbient = RenderSettings::ambientSkyColor;
    Color dayFog = RenderSettings::fogColor;
    At(23);
    EXPECT_LT(RenderSettings::ambientSkyColor.b, dayAmbient.b);
    EXPECT_LT(RenderSettings::fogColor.r, dayFog.r);
    EXPECT_GT(sky->look().stars, 0.5f);
    sky->feedFog = false;
    // Red is a marker: it survives the next frame only if the sky leaves the fog alone.
    RenderSettings::fogColor = Color::red();
    At(13);
    EXPECT_EQ(RenderSettings::fogColor, Color::red());
}

TEST_F(SkyTest, BillboardCloudsCanBeHiddenAndTheInstanceGoesWithItsObject) {
    ASSERT_TRUE(sky->billboardClouds());
    sky->billboardClouds()->SetActive(false);
    EXPECT_FALSE(sky->billboardClouds()->activeInHierarchy());
    Object::Destroy(sky->gameObject());
    // The destroy takes effect during this frame; the sky pointer must not be used after it.
    Frames(1);
    EXPECT_EQ(Sky::instance(), nullptr);
    EXPECT_EQ(RenderSettings::sun, nullptr);
    // With no sky alive, the look falls back to a default-built one.
    EXPECT_EQ(Sky::CurrentLook().zenith, SkyLook().zenith);
}

} // namespace
