// The scene load builds the programs its weather can reach, so the switches themselves build none.
#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"
#include "engine/core/Scene.h"
#include "engine/render/gl/GLRenderDevice.h"
#include "game/environment/TOD_WeatherManager.h"

using namespace Engine;
using Game::WeatherType;

namespace {

class ShaderWarmUpTest : public RoadvexTest::GLTest {
protected:
    static int Built() { return dynamic_cast<GLRenderDevice&>(Graphics::device()).programsBuilt(); }
    // Storm, Blizzard, Mist and Clear as the race changes them, then the night with its lamps;
    // returns the programs the tour built.
    static int Tour() {
        int before = Built();
        const std::pair<WeatherType, int> tour[] = {{WeatherType::Rainy, 1}, {WeatherType::Snowy, 1}, {WeatherType::Foggy, 0}, {WeatherType::Sunny, 0}};
        for (auto [weather, variation] : tour) {
            Game::TOD_WeatherManager::Find()->rSetWeather(static_cast<int>(weather), variation, false);
            Frames(90);  // past the fades
        }
        Sky::instance()->Cycle.hour = 22;
        Frames(90);
        return Built() - before;
    }
};

// Each test has a renderer of its own, so neither finds the other's programs.
TEST_F(ShaderWarmUpTest, AfterTheSceneLoadsNoWeatherChangeBuildsAProgram) {
    ASSERT_TRUE(dynamic_cast<GLRenderDevice*>(&Graphics::device()));
    Content::RegisterShowroomScene();
    int before = Built();
    ASSERT_TRUE(SceneManager::LoadScene("Showroom"));
    int warmed = Built() - before;
    Frames(30);
    EXPECT_GT(warmed, 0);
    EXPECT_EQ(Built() - before, warmed) << "the first frames need nothing the warm-up left out";
    EXPECT_EQ(Tour(), 0);
}

// The same tour in a scene built without a load (nothing warms it up) builds programs as it goes.
TEST_F(ShaderWarmUpTest, WithoutTheWarmUpTheTourBuildsPrograms) {
    ASSERT_TRUE(dynamic_cast<GLRenderDevice*>(&Graphics::device()));
    Content::BuildShowroom({.hour = 12, .weather = WeatherType::Sunny, .variation = 0});
    Frames(30);
    EXPECT_GT(Tour(), 0);
}

} // namespace
