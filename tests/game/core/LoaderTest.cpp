/*
 * Follows a level change from the call to LoadLevel until the loading screen disappears, using two
 * small scenes registered in code. The loader of the old scene shows the screen and holds room
 * messages; the loader of the new scene lets them go, releases the pause and hides the screen
 * later. Since the loader object changes along with the scene, tests fetch it through loader() for
 * each use and add listeners to the one they mean to observe.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/rooms/RoomsClient.h"
#include "game/core/LoaderHelper.h"
#include "game/core/MnDebug.h"
#include "game/core/MnLoader.h"
#include "game/core/MnTime.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Reads the loaded level while its scene is being built.
class LevelReader : public Component {
    ROADVEX_TYPE(LevelReader)
public:
    // Static, so it outlives the scene that held the component. Loading scene A in SetUp
    // overwrites it, so a value from an earlier test does not linger.
    static inline int seen = -1;
    // Awake runs while the scene is being built, so loadedLevel must be set before the new objects
    // are created.
    void Awake() override { seen = MnLoader::loadedLevel; }
};

// Two scenes with a loader each; the second is built with its screen shown and progress 1, as
// the game's scenes are.
class LoaderTest : public RoadvexTest::EngineTest {
protected:
    static void Build(bool arriving) {
        GameObject::Create("Debug")->AddComponent<MnDebug>()->debugMode = true;
        auto* screen = GameObject::Create("Loading Screen");
        auto* loader = GameObject::Create("Loader")->AddComponent<MnLoader>();
        loader->loadingScreen = screen;
        loader->fillSprite = GameObject::Create("Fill", screen->transform())->AddComponent<UI::Image>();
        loader->fillLabel = GameObject::Create("Label", screen->transform())->AddComponent<UI::TextGraphic>();
        // Screen and loader start in the same state: both on in a scene being arrived at, both off
        // otherwise.
        screen->SetActive(arriving);
        loader->SetEnabled(arriving);
        if (arriving) loader->progress = 1;
        GameObject::Create("Reader")->AddComponent<LevelReader>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "A", [](Scene&) { Build(false); });
        SceneManager::RegisterScene(3, "B", [](Scene&) { Build(true); });
        SceneManager::LoadScene(0);
        Frames(2);
    }
    static MnLoader* loader() { return MnLoader::ins(); }
    static std::string activeName() { return SceneManager::GetActiveScene()->name(); }
    static bool screenShown() { return loader()->loadingScreen->activeSelf(); }
    // False while a level change is holding back room messages.
    static bool dispatching() { return Rooms::RoomsClient::Main().IsMessageQueueRunning(); }
};

TEST_F(LoaderTest, TheBarClimbsAtMostTenPointsATenthAndReachesTheTopAfterASecond) {
    LogCapture log;
    int starts = 0, startsLate = 0;
    loader()->OnLevelLoadStart.AddListener([&] { ++starts; });
    loader()->OnLevelLoadStartLate.AddListener([&] { ++startsLate; });
    ASSERT_TRUE(loader()->LoadLevel("B", true));
    // The start event fires inside the call, while its late counterpart comes with the screen one
    // frame on.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(dispatching()) << "room messages wait while the scene changes";
    Frames(1);
    EXPECT_TRUE(screenShown());
    EXPECT_EQ(startsLate, 1);
    double shownAt = Time::unscaledTimeAsDouble();
    EXPECT_EQ(loader()->fillLabel->text(), "%0.0");
    float last = 0;
    double full = -1;
    // The limit of 200 frames ends the loop if the bar never fills; full stays at -1 and the
    // assertion below fails.
    for (int frame = 0; frame < 200 && full < 0; ++frame) {
        Frames(1);
        float shown = loader()->fakeProgress;
        // The bar may rise by 1 per second, so a frame adds no more than its own unscaled length.
        // loader() changes to B's loader on the way, and since that one is built with progress 1,
        // a bar that simply copied it would jump here.
        EXPECT_LE(shown - last, Time::unscaledDeltaTime() + 1e-5f) << "frame " << frame;
        last = shown;
        const std::string& label = loader()->fillLabel->text();
        ASSERT_EQ(label.rfind('%', 0), 0u);
        if (label == "%100.0") full = Time::unscaledTimeAsDouble();
    }
    EXPECT_EQ(activeName(), "B");
    ASSERT_GT(full, 0);
    // A full bar is 1 and the rate is 1 per second, so filling takes at least a second, however
    // fast the scene loads.
    EXPECT_GE(full - shownAt, 1.0 - 1e-6);
    EXPECT_NEAR(loader()->fillSprite->fillAmount, 1.0f, 1e-5f);
    EXPECT_TRUE(dispatching());
    EXPECT_TRUE(log.Contains("OnLevelWasLoaded: 3"));
    EXPECT_EQ(LevelReader::seen, 3) << "read at creation";
    // 1.2 s after arrival the screen goes.
    Seconds(0.3f);
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(loader()->enabled());
}

TEST_F(LoaderTest, ArrivalReleasesThePauseAndWithoutAsyncTheSceneLoadsAtOnce) {
    MnTime::SetPause(true, false);
    loader()->loadAsync = false;
    int finished = 0;
    ASSERT_TRUE(loader()->LoadLevel(3, true));
    EXPECT_EQ(activeName(), "B") << "loaded at once, outside a frame";
    // loader() is already B's loader at this point, so the listener goes on the one that will hide
    // the screen.
    loader()->OnLevelLoadFinishLate.AddListener([&] { ++finished; });
    EXPECT_FALSE(MnTime::isPaused);
    EXPECT_TRUE(dispatching());
    // The screen stays for 1.2 s after arrival: shown at 1.1 and gone at 1.3.
    Seconds(1.1f);
    EXPECT_TRUE(screenShown());
    Seconds(0.2f);
    EXPECT_FALSE(screenShown());
    EXPECT_EQ(finished, 1);
}

TEST_F(LoaderTest, ADirectLoadHoldsNothingButTheNewLoaderStillArrives) {
    MnTime::SetPause(true, false);
    LogCapture log;
    auto* helper = GameObject::Create("Helper")->AddComponent<LoaderHelper>();
    helper->levelName = "B";
    int starts = 0;
    loader()->OnLevelLoadStart.AddListener([&] { ++starts; });
    // This helper bypasses the loader, so no start event fires and room messages keep flowing. B's
    // own loader still logs the arrival, releases the pause and hides its screen.
    helper->LoadLevelNameU();
    EXPECT_TRUE(dispatching());
    Frames(1);
    EXPECT_EQ(activeName(), "B");
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log.Contains("OnLevelWasLoaded: 3"));
    EXPECT_FALSE(MnTime::isPaused);
    Seconds(1.25f);
    EXPECT_FALSE(screenShown());
}

TEST_F(LoaderTest, OnlyTheLastOfTwoScreenChangesTakesEffect) {
    int shows = 0, hides = 0;
    loader()->OnLevelLoadStartLate.AddListener([&] { ++shows; });
    loader()->OnLevelLoadFinishLate.AddListener([&] { ++hides; });
    loader()->SetLoadingScreen(true, 0.5f);
    // A new request replaces the pending one, so the show due at 0.5 s is dropped. The hide still
    // raises its event although the screen was hidden all along.
    loader()->SetLoadingScreen(false, 0.2f);
    Seconds(1);
    EXPECT_FALSE(screenShown());
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 1);
    loader()->SetLoadingScreen(false, 0.5f);
    // The reverse case: showing now cancels the hide due in half a second, so the screen is still
    // up a second later.
    loader()->SetLoadingScreen(true, 0);
    Frames(1);
    EXPECT_TRUE(screenShown());
    EXPECT_TRUE(loader()->enabled());
    EXPECT_EQ(loader()->fillLabel->text(), "%0.0");
    Seconds(1);
    EXPECT_TRUE(screenShown());
}

TEST_F(LoaderTest, AnUnknownSceneIsRefusedBeforeAnythingIsHeld) {
    LogCapture log;
    int starts = 0;
    loader()->OnLevelLoadStart.AddListener([&] { ++starts; });
    EXPECT_FALSE(loader()->LoadLevel("Nowhere", true));
    // Both the name and the number are checked before the start event and before messages are
    // held, so a refused load leaves nothing to undo.
    EXPECT_FALSE(loader()->LoadLevel(42, true));
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(dispatching());
    Frames(2);
    EXPECT_FALSE(screenShown());
    EXPECT_EQ(activeName(), "A");
}

TEST_F(LoaderTest, HelpersGoThroughTheLoaderOrStraightToTheEngineWithoutOne) {
    auto* helper = GameObject::Create("Helper")->AddComponent<LoaderHelper>();
    helper->levelNo = 3;
    helper->LoadLevelNo();
    // Held messages prove that the helper went through MnLoader, as a direct load leaves them
    // running.
    EXPECT_FALSE(dispatching());
    Frames(10);
    EXPECT_EQ(activeName(), "B");

    // A scene without a loader: the helper loads directly.
    SceneManager::RegisterScene(4, "Bare", [](Scene&) { GameObject::Create("Helper")->AddComponent<LoaderHelper>()->levelNo = 0; });
    SceneManager::LoadScene(4);
    Frames(1);
    // Without this the next call could pass by way of a loader and the fallback would go untested.
    ASSERT_EQ(MnLoader::ins(), nullptr);
    GameObject::Find("Helper")->GetComponent<LoaderHelper>()->LoadLevelNo();
    Frames(1);
    EXPECT_EQ(activeName(), "A");
}

} // namespace
