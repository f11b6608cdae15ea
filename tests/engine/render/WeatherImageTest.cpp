#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"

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

} // namespace
