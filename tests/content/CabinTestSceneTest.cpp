// The CabinTest scene as it plays: the scripted weather on the windscreen, and its door buttons
// answering a click.
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "game/race/HelperCockpit.h"
#include "game/race/VehicleWindows.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class CabinTestScene : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterAll();
        ASSERT_TRUE(SceneManager::LoadScene(Content::kCabinTest));
        Frames(1);
        start = Time::time();
    }
    void TearDown() override {
        InputScript::Stop();
        EngineTest::TearDown();
    }
    void Until(float t) { Seconds(start + t - Time::time()); }
    float start = 0;
};

TEST_F(CabinTestScene, TheScriptedWeatherFillsClearsAndWipesTheGlassAtItsRates) {
    auto* cockpit = FindObjectOfType<HelperCockpit>(true);
    ASSERT_TRUE(cockpit && cockpit->frontWindow);
    const Material& glass = *cockpit->frontWindow;
    struct Row {
        float t;
        bool wipers;
        float total, snow, fog, wiper;
    } rows[] = {
        {1, true, 1, 0, 0.85f, 0.5f},       // rain from the start: full and misted, the mist clearing
        {3, true, 1, 0, 0.55f, 1},          // 2 s of wiping clean the arc
        {7.5f, true, 1, 0, 0, 1},           // the mist is gone after about 6.7 s
        {12, true, 1, 0.3f, 0, 1},          // snow: the full glass stays full, snow rises at 0.15/s
        {18, false, 0.7f, 0.6f, 0, 0.98f},  // clear: both fall at 0.15/s, the arc at 0.01/s
        {24, false, 0, 0, 0, 0.92f},
    };
    float lastFrame = -1;
    bool frameWrapped = false;
    for (const Row& row : rows) {
        while (Time::time() - start < row.t - 1e-4f) {
            Frames(1);
            if (cockpit->isWiperRunning) {
                EXPECT_GE(cockpit->wiperFrame, 0);
                EXPECT_LE(cockpit->wiperFrame, 36);
                if (cockpit->wiperFrame < lastFrame) frameWrapped = true;
                lastFrame = cockpit->wiperFrame;
            }
        }
        SCOPED_TRACE("t=" + std::to_string(row.t));
        EXPECT_EQ(cockpit->isWiperRunning, row.wipers);
        EXPECT_NEAR(glass.GetFloat("_TotalAmount"), row.total, 0.01f);
        EXPECT_NEAR(glass.GetFloat("_SnowAmount"), row.snow, 0.01f);
        EXPECT_NEAR(glass.GetFloat("_Fog"), row.fog, 0.01f);
        EXPECT_NEAR(glass.GetFloat("_Wiper"), row.wiper, 0.01f);
    }
    EXPECT_TRUE(frameWrapped) << "the flipbook runs round in cycles";
}

TEST_F(CabinTestScene, AClickOnADoorButtonMovesItsWindowOneStep) {
    auto* windows = FindObjectOfType<VehicleWindows>(true);
    ASSERT_TRUE(windows && windows->windowLeft && windows->windowRight);
    Until(1);  // in the cockpit view, buttons bound
    std::vector<InputScript::Line> lines;
    std::string error;
    float now = Time::unscaledTime();
    std::string script = std::to_string(now + 0.1f) + " click LeftWindowButton\n" + std::to_string(now + 3.0f) + " click RightWindowButton\n" +
                         std::to_string(now + 3.5f) + " click RightWindowButton\n";  // still moving: ignored
    ASSERT_TRUE(InputScript::Parse(script, "test", lines, error)) << error;
    InputScript::Play(std::move(lines));
    Seconds(2.9f);
    EXPECT_EQ(windows->_leftWindowStep, 1);
    EXPECT_EQ(windows->_rightWindowStep, 0);
    EXPECT_NEAR(windows->windowLeft->localPosition().y, windows->openedPosLeft.y / 3, 1e-3) << "one step of three down";
    Seconds(3.5f);
    EXPECT_EQ(windows->_rightWindowStep, 1);
    EXPECT_EQ(windows->_leftWindowStep, 1);
}

} // namespace
