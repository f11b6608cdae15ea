/*
 * Renders the Showroom at 640x360 and judges the images by loose limits on brightness and change,
 * not by exact pixels. Each test builds the scene, steps it with Frames until the state it needs
 * is there, then compares two renders of that one scene, before and after a change.
 */
#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"
#include "engine/core/SceneQuery.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

namespace {

class ShowroomImageTest : public RoadvexTest::GLTest {
protected:
    ShowroomImageTest() { width = 640, height = 360; }
};

TEST_F(ShowroomImageTest, DayIsBrighterThanNightAndLightsGlowAtNight) {
    Content::BuildShowroom({.hour = 13, .weather = Game::WeatherType::Sunny});
    Frames(3);
    Sky* sky = Sky::instance();
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->IsDay());
    auto day = Render();
    day.Save("showroom_day.png");

    // The built scene is reused, so the day image has to be taken before the hour moves.
    sky->Cycle.hour = 22;
    Frames(3);
    EXPECT_TRUE(sky->IsNight());
    auto night = Render();
    night.Save("showroom_night.png");

    EXPECT_GT(day.Mean(), night.Mean() * 2.5f) << "day " << day.Mean() << " night " << night.Mean();
    // Sky colour: the top rows are blue by day and near black by night.
    const uint8_t* d = day.At(320, 5);
    EXPECT_GT(d[2], d[0]);
    EXPECT_GT(d[2], 120);
    EXPECT_LT(night.Mean(0, 0, 640, 40), 40);
    // At night the lamps and car lights are the brightest things in view.
    int bright = 0;
    for (int y = 0; y < night.height; ++y)
        for (int x = 0; x < night.width; ++x) bright += night.At(x, y)[0] > 230 ? 1 : 0;
    EXPECT_GT(bright, 30);
}

TEST_F(ShowroomImageTest, RainIsDrawnOverTheScene) {
    Content::BuildShowroom({.hour = 13, .weather = Game::WeatherType::Rainy, .variation = 1});
    Frames(360);  // past the rain's fade-in
    auto* rain = FindObjectOfType<ParticleSystem>();
    ASSERT_TRUE(rain);
    EXPECT_GT(rain->particleCount(), 1000);
    auto wet = Render();
    EXPECT_GT(Graphics::stats().particlesDrawn, 1000);
    // Clear takes away the drops in flight and Pause stops new ones from replacing them before the
    // dry render.
    rain->Clear();
    rain->Pause();
    auto dry = Render();
    int changed = 0;
    // Compares the blue channel only; at 640x360 more than 2304 of the 230400 pixels must differ.
    for (size_t i = 0; i < wet.rgba.size(); i += 4) changed += std::abs(wet.rgba[i + 2] - dry.rgba[i + 2]) > 8;
    EXPECT_GT(changed, wet.width * wet.height / 100) << "rain streaks cover under 1% of the frame";
}

} // namespace
