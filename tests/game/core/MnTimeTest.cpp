/*
 * Checks a static game clock that can be paused while the engine's own time runs on. SetPause
 * changes the flag, the scale and the audio levels at once, but the step values change only when
 * the clock component refreshes them in a frame. That component also holds the pause window, while
 * the audio hooks are static functions that a test may fill in.
 */
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Game::MnTime;

class GameClock : public RoadvexTest::EngineTest {
protected:
    int pauses = 0;
    std::vector<std::pair<std::string, float>> levels;
    void SetUp() override {
        EngineTest::SetUp();
        // Runtime::Reset empties OnPause, so a test that resets stops counting from there on.
        MnTime::OnPause.AddListener([this] { ++pauses; });
    }
    void TearDown() override {
        // The hooks are static but capture locals of a test and the fixture's levels, so they are
        // dropped before the fixture goes.
        MnTime::audio = {};
        EngineTest::TearDown();
    }
    MnTime* MakeClock() {
        auto* clock = GameObject::Create("Clock")->AddComponent<MnTime>();
        clock->refPauseWindow = GameObject::Create("PauseWindow");
        clock->refPauseWindow->SetActive(false);
        return clock;
    }
};

TEST_F(GameClock, PausingStopsScaledStepsFromTheNextFrameOnly) {
    MakeClock();
    Frames(2);
    EXPECT_NEAR(MnTime::deltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_GT(MnTime::fixedDeltaTime, 0.0f);
    MnTime::SetPause(true, true);
    EXPECT_TRUE(MnTime::isPaused);
    EXPECT_EQ(MnTime::timeScale, 0.0f);
    EXPECT_GT(MnTime::deltaTime, 0.0f);  // takes effect at the next refresh
    Frames(1);
    EXPECT_EQ(MnTime::deltaTime, 0.0f);
    EXPECT_EQ(MnTime::fixedDeltaTime, 0.0f);
    EXPECT_EQ(MnTime::smoothDeltaTime, 0.0f);
    EXPECT_NEAR(MnTime::unscaledDeltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_GT(Time::time(), 0.0f);  // the engine's time runs on
    MnTime::SetPause(false, false);
    Frames(1);
    EXPECT_NEAR(MnTime::deltaTime, 1.0f / 60.0f, 1e-6f);
}

// The count goes 1 for the first pause, stays at 1 for the repeat, then 2 for the release and 3
// for the silent pause. On release the window closes even though show is true.
TEST_F(GameClock, OnlyRealChangesNotifyAndTheWindowFollowsShow) {
    auto* clock = MakeClock();
    MnTime::SetPause(true, true);
    MnTime::SetPause(true, true);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(clock->refPauseWindow->activeSelf());
    MnTime::SetPause(false, true);
    EXPECT_FALSE(clock->refPauseWindow->activeSelf());
    MnTime::SetPause(true, false);
    EXPECT_FALSE(clock->refPauseWindow->activeSelf());
    EXPECT_EQ(pauses, 3);
}

// Flag, scale and event need no component, but the steps do: with the clock destroyed, deltaTime
// keeps its last value for three frames, although the game is paused.
TEST_F(GameClock, WorksWithoutTheComponentAndKeepsTheLastRefresh) {
    auto* clock = MakeClock();
    Frames(2);
    float last = MnTime::deltaTime;
    Object::DestroyImmediate(clock->gameObject());
    MnTime::SetPause(true, true);
    EXPECT_TRUE(MnTime::isPaused);
    EXPECT_EQ(MnTime::timeScale, 0.0f);
    EXPECT_EQ(pauses, 1);
    Frames(3);
    EXPECT_EQ(MnTime::deltaTime, last);
}

TEST_F(GameClock, MusicAndObjectLevelsFollowThePlayerAndSceneWhenAlive) {
    MakeClock();
    bool sceneAlive = true;
    // The wallet manager's music volume counts while it lives (its start-up load is not run).
    auto* wallet = GameObject::Create("MnPlayer")->AddComponent<Game::MnPlayer>();
    wallet->playerSave.music = 0.6f;
    // An empty optional stands for a scene that is gone; sceneAlive is read at each call, so the
    // test can switch it later.
    MnTime::audio.sceneAudio = [&]() -> std::optional<MnTime::SceneAudioLevels> {
        return sceneAlive ? std::optional<MnTime::SceneAudioLevels>({0.5f, 0.8f}) : std::nullopt;
    };
    MnTime::audio.setLevel = [&](const std::string& g, float v) { levels.emplace_back(g, v); };

    MnTime::SetPause(true, true);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].first, "music");
    EXPECT_FLOAT_EQ(levels[0].second, 0.6f);
    EXPECT_EQ(levels[1].first, "objects");
    EXPECT_FLOAT_EQ(levels[1].second, 0.0f);
    levels.clear();
    MnTime::SetPause(false, false);
    ASSERT_EQ(levels.size(), 2u);
    // The release multiplies the scene's music level by the player's volume, 0.5 * 0.6 = 0.3,
    // while the object level 0.8 passes through unscaled. During the pause, music had the player's
    // 0.6 alone.
    EXPECT_FLOAT_EQ(levels[0].second, 0.3f);
    EXPECT_FLOAT_EQ(levels[1].second, 0.8f);

    // Without the scene's levels, a release leaves the mixer alone; without the player, too.
    sceneAlive = false;
    levels.clear();
    MnTime::SetPause(true, false);
    MnTime::SetPause(false, false);
    // The single entry comes from the pause, which still sets the music from the player but sends
    // no object level without a scene.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].first, "music");
    Object::DestroyImmediate(wallet->gameObject());
    levels.clear();
    MnTime::SetPause(true, false);
    MnTime::SetPause(false, false);
    EXPECT_TRUE(levels.empty());
}

TEST_F(GameClock, RuntimeResetStartsTheClockRunning) {
    MnTime::SetPause(true, false);
    Runtime::Reset();
    EXPECT_FALSE(MnTime::isPaused);
    EXPECT_EQ(MnTime::timeScale, 1.0f);
    EXPECT_TRUE(MnTime::OnPause.Empty());
}
