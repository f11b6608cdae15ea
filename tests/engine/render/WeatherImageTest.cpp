#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQuery.h"
#include "engine/render/Light.h"
#include "game/environment/LightPoints.h"
#include "game/environment/TOD_Lightning.h"
#include "game/environment/TOD_WeatherManager.h"

using namespace Engine;
using Game::WeatherType;

namespace {

// Patches of the Showroom at 640x360: the sky above the road's end, and the near road left of
// the first car.
class WeatherImageTest : public RoadvexTest::GLTest {
protected:
    WeatherImageTest() { width = 640, height = 360; }
    auto Shot(float hour, WeatherType w, int variation) {
        Runtime::Reset();
        Content::BuildShowroom({.hour = hour, .weather = w, .variation = variation});
        Frames(240);
        return Render();
    }
};

TEST_F(WeatherImageTest, DayDuskNightAndTheWeatherShowInTheFrame) {
    auto day = Shot(13, WeatherType::Sunny, 0);
    auto dusk = Shot(19.3f, WeatherType::Sunny, 0);
    auto night = Shot(22, WeatherType::Sunny, 0);
    // Whole-frame brightness; the looked-at shots give about 2 : 1.3 : 0.6 (margins 10 %).
    EXPECT_GT(day.Mean(), dusk.Mean() * 1.1f);
    EXPECT_GT(dusk.Mean(), night.Mean() * 1.1f);
    auto skyPatch = [](auto& img) { return img.At(420, 10); };
    EXPECT_GT(skyPatch(day)[2], skyPatch(day)[0] + 20) << "blue by day";
    EXPECT_GT(dusk.At(620, 150)[0], dusk.At(620, 150)[2] + 20) << "warm at the horizon at dusk";
    EXPECT_LT(night.Mean(300, 0, 500, 40), 40) << "dark at night";

    auto rain = Shot(13, WeatherType::Rainy, 1);
    const uint8_t* grey = skyPatch(rain);
    EXPECT_LT(std::abs(grey[2] - grey[0]), 30) << "grey in rain";
    auto snow = Shot(13, WeatherType::Snowy, 1);
    // The near road: dark asphalt when dry, snow-covered in snow (tolerance 30 levels).
    EXPECT_GT(snow.Mean(200, 300, 300, 350), day.Mean(200, 300, 300, 350) + 30) << "snow on the road";
}

// Windows against the wall beside them (a window of the tall block right of the road), and
// the road left of the cars where the lamps' pools fall.
float WindowGlow(const RoadvexTest::Pixels& img) { return img.Mean(415, 118, 421, 124) - img.Mean(406, 118, 410, 124); }

TEST_F(WeatherImageTest, WindowsLightWithTheEveningAndBadWeatherAndLampsStayOffInDaytimeRain) {
    // Recorded from the looked-at frames: sunny day 2, rain 43, dusk 56, night 61 (margin 15).
    EXPECT_LT(WindowGlow(Shot(13, WeatherType::Sunny, 0)), 10) << "unlit on a sunny day";
    EXPECT_GT(WindowGlow(Shot(19.3f, WeatherType::Sunny, 0)), 40) << "lit at dusk";
    EXPECT_GT(WindowGlow(Shot(22, WeatherType::Sunny, 0)), 45) << "lit at night";
    auto rain = Shot(13, WeatherType::Rainy, 1);
    EXPECT_GT(WindowGlow(rain), 28) << "lit on a rainy day";
    // The pools are there to be had (about 12 levels), but by day the lamps stay off in rain.
    auto* lamps = FindObjectOfType<Game::LightPoints>(true);
    ASSERT_TRUE(lamps);
    for (auto& o : lamps->otherLightPoints) EXPECT_FALSE(o->activeSelf());
    for (auto& o : lamps->otherLightPoints) o->SetActive(true);
    Frames(1);
    auto lit = Render();
    EXPECT_GT(lit.Mean(480, 200, 600, 220), rain.Mean(480, 200, 600, 220) + 6);
}

TEST_F(WeatherImageTest, TheFarRoadShinesAsRainWetsItAndDullsAsItDries) {
    auto road = [](const RoadvexTest::Pixels& img) { return img.Mean(230, 190, 260, 200); };
    float dry = road(Shot(13, WeatherType::Sunny, 0));
    auto* weather = Game::TOD_WeatherManager::Find();
    ASSERT_TRUE(weather);
    weather->rSetWeather(static_cast<int>(WeatherType::Rainy), 1, false);
    Frames(30);
    float wetting = road(Render());
    Frames(180);  // past the 3 s it takes to wet
    float wet = road(Render());
    weather->rSetWeather(static_cast<int>(WeatherType::Sunny), 0, false);
    Frames(60);
    float drying = road(Render());
    Frames(300);  // past the 5 s it takes to dry
    float dried = road(Render());
    // Recorded: dry 91, half a second in 68 (the sky darkens first), wet 127, a second into
    // drying 113, dried 91 (margins 8 levels).
    EXPECT_GT(wet, dry + 20);
    EXPECT_GT(wet, wetting + 8) << "the shine fades in over the wetting time";
    EXPECT_GT(drying, dried + 8) << "and out over the drying time";
    EXPECT_LT(std::abs(dried - dry), 8);
}

TEST_F(WeatherImageTest, ALightningFrameIsBrighterThanTheFrameBefore) {
    Shot(13, WeatherType::Rainy, 1);
    Game::TOD_Lightning* bolt = nullptr;
    for (auto* l : FindObjectsOfType<Game::TOD_Lightning>(false)) bolt = l;
    ASSERT_TRUE(bolt) << "the storm's entry holds the lightning";
    auto before = Render();
    bolt->Lightning();
    auto flash = Render();
    EXPECT_GT(flash.Mean(), before.Mean() + 10) << "recorded 89 before, 135 in the flash";
}

TEST_F(WeatherImageTest, ReflectionsAreFullByDayAndHalvedByNight) {
    // The windows' glass is glossy: with the reflection off it shows its own dark colour.
    auto glass = [](const RoadvexTest::Pixels& img) { return img.Mean(415, 118, 421, 124); };
    auto reflected = [&](float hour) {
        auto shot = Shot(hour, WeatherType::Sunny, 0);
        float intensity = RenderSettings::reflectionIntensity;
        RenderSettings::reflectionIntensity = 0;
        float without = glass(Render());
        RenderSettings::reflectionIntensity = intensity;
        return std::make_pair(intensity, glass(shot) - without);
    };
    auto [day, dayGain] = reflected(13);
    auto [night, nightGain] = reflected(22);
    EXPECT_FLOAT_EQ(day, 1.0f);
    EXPECT_FLOAT_EQ(night, 0.5f);
    // Recorded gains: 12.5 levels by day, 0.2 by night.
    EXPECT_GT(dayGain, 5) << "the day cube map shows in the glass";
    EXPECT_GT(dayGain, nightGain * 2);
}

} // namespace
