/*
 * Verifies that pausing is shared among holders: time stops with the first one and runs again when
 * the last lets go. The fixture turns both events into short strings in one list, so a test checks
 * their order as well as their number. Tests clear that list between phases and compare it with
 * the engine's time scale, which is the effect the game sees.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "utilities/core/TimeManager.h"

using namespace Engine;
using Utilities::TimeManager;

namespace {
// The virtual function and the field give this base a size, so a MixedHolder's Component part
// starts at a different address than the holder itself.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// The Object part does not sit at the start of this type.
struct MixedHolder : Listener, Component {
    ROADVEX_TYPE(MixedHolder)
};
} // namespace

class TimeManagerTest : public RoadvexTest::EngineTest {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        EngineTest::SetUp();
        TimeManager::OnPauseStateChanged().AddListener([this](bool p) { events.push_back(p ? "pause" : "resume"); });
        // to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.5".
        TimeManager::OnTimeScaleChanged().AddListener([this](float s) { events.push_back("scale " + std::to_string(s).substr(0, 3)); });
    }
    using Events = std::vector<std::string>;
};

TEST_F(TimeManagerTest, TimeRunsAgainOnlyWhenTheLastHolderLetsGo) {
    // The values do not matter; the two addresses serve as two distinct holders.
    int a = 0, b = 0;
    TimeManager::Pause(&a);
    TimeManager::Pause(&a);  // twice is once
    TimeManager::Pause(&b);
    EXPECT_EQ(events, (Events{"pause", "scale 0.0"}));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(TimeManager::IsPausedBy(&a));

    events.clear();
    TimeManager::Unpause(&a);
    TimeManager::Unpause(&a);  // stray unpause is harmless
    EXPECT_TRUE(TimeManager::IsPaused());
    // One holder is left, so neither the first release nor the stray one raises an event.
    EXPECT_TRUE(events.empty());
    TimeManager::Unpause(&b);
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_EQ(events, (Events{"resume", "scale 1.0"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, ScaleSetWhilePausedWaitsAndBadValuesAreIgnored) {
    int a = 0;
    TimeManager::SetTimeScale(-1.0f);
    TimeManager::SetTimeScale(std::nanf(""));
    TimeManager::SetTimeScale(1.0f);  // unchanged: nothing raised
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(TimeManager::TimeScale(), 1.0f);

    TimeManager::Pause(&a);
    events.clear();
    // The new scale is stored but not applied, because the pause still holds time at 0; the
    // release below brings it in as 0.5, not 1.
    TimeManager::SetTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(events.empty());
    TimeManager::Unpause(&a);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(events, (Events{"resume", "scale 0.5"}));

    events.clear();
    TimeManager::SetTimeScale(2.0f);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(events, (Events{"scale 2.0"}));
}

TEST_F(TimeManagerTest, SceneUnloadDropsDestroyedHoldersAndAlwaysResumesWhenNoneLeft) {
    SceneManager::RegisterScene(93, "TmA", [](Scene&) { GameObject::Create("Holder"); });
    SceneManager::RegisterScene(94, "TmB", [](Scene&) {});
    SceneManager::LoadScene("TmA");
    // The holder belongs to TmA, so the next load destroys it without an Unpause call.
    TimeManager::Pause(GameObject::Find("Holder"));
    events.clear();
    SceneManager::LoadScene("TmB");
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_EQ(events, (Events{"resume", "scale 1.0"}));

    // Nothing paused: an unload still re-applies the scale and raises both events.
    events.clear();
    SceneManager::LoadScene("TmA");
    EXPECT_EQ(events, (Events{"resume", "scale 1.0"}));

    // A component holder whose Object part is not first is still found again by Unpause.
    auto* mixed = GameObject::Create("Mixed")->AddComponent<MixedHolder>();
    TimeManager::Pause(mixed);
    EXPECT_TRUE(TimeManager::IsPausedBy(mixed));
    TimeManager::Unpause(mixed);
    EXPECT_FALSE(TimeManager::IsPaused());

    // A plain holder is never gone, so it keeps the pause across loads.
    int plain = 0;
    // The manager cannot tell when a plain address dies, so such a holder has to release the pause
    // itself.
    TimeManager::Pause(&plain);
    SceneManager::LoadScene("TmB");
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}
