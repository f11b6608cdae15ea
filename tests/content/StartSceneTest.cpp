/*
 * Plays whole boots of the game on one data folder and checks what a run leaves for the next: the
 * accepted terms, the wallet, level progress, the car and used buttons. Boot throws away the state
 * in memory and reads the preferences again, so what comes back must have been saved. Values that
 * need the live scene are inspected before the quit. The last test checks which scenes the
 * player's game registers and which the developer list adds.
 */
#include <cstdlib>
#include <functional>

#include "content/Content.h"
#include "social/UI/SocialCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/TermsOfService.h"
#include "game/core/WidgetCollider.h"
#include "support/GameBootTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// Boots of the real game on one data folder, as `roadvex` runs them: the start scene, the terms,
// the loader, the menu.
class StartScene : public RoadvexTest::GameBootTest {
protected:
    // One run: `script` as the --input file, `seconds` of play, `inspect`, then the quit.
    void Boot(const std::string& script, float seconds, const std::function<void()>& inspect = {}) {
        // The order imitates a new process: the old scene and cached player go first, and then the
        // preferences are read from the folder.
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        std::vector<InputScript::Line> lines;
        std::string error;
        // Parsed before the scene loads, so a faulty script fails with its own message and not as
        // a missing click.
        ASSERT_TRUE(InputScript::Parse(script, "test", lines, error)) << error;
        ASSERT_TRUE(SceneManager::LoadScene(Content::kStart));
        InputScript::Play(std::move(lines));
        Seconds(seconds);
        // Runs while the scene is still alive; what it changes and saves here is what the next
        // Boot finds.
        if (inspect) inspect();
        Runtime::Quit();
    }
    static std::string Active() { return SceneManager::GetActiveScene()->name(); }
};

TEST_F(StartScene, TheFirstRunAsksForTheTermsAndTheSecondGoesStraightToTheMenu) {
    LogCapture log;
    // No click is given, so the run ends with the terms still open and not accepted.
    Boot("", 1.5f);
    EXPECT_EQ(Active(), "Start");
    auto* terms = FindObjectOfType<TermsOfService>();
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->termsOfServiceCanvas->activeSelf());
    EXPECT_TRUE(log.Contains("First Run!"));
    // The order of a first start.
    std::vector<std::string> order = {"LoadCarSaves", "OnLevelWasLoaded: 0", "SetInitialLanguage: ENGLISH", "SetQualityLevelNow:", "First Run!"};
    size_t at = 0;
    // One pass through the log, moving on only when a line begins with the next expected text.
    // Other lines may come between, but the order must hold: if "First Run!" came before
    // "SetQualityLevelNow:", `at` would stop at 4 of 5.
    for (auto& line : log.Lines())
        if (at < order.size() && line.rfind(order[at], 0) == 0) ++at;
    EXPECT_EQ(at, order.size()) << "stopped before " << (at < order.size() ? order[at] : "");

    // Cleared before each boot so that the checks below cannot be met by lines of the previous
    // one.
    log.Clear();
    // The terms were left open last time, so this boot shows them again and the click at 1.6 s
    // accepts them.
    Boot("1.6 click ContinueButton\n", 4);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(log.Contains("OnLevelWasLoaded: 2"));

    log.Clear();
    Boot("", 2);
    EXPECT_EQ(Active(), "MainMenu") << "no terms the second time, the menu by 2 s";
    EXPECT_TRUE(log.Contains("Second Run!"));
}

TEST_F(StartScene, WalletProgressCarAndButtonsComeBackOnTheNextBoot) {
    // The first menu pays the daily bonus (500) and says so in a popup, closed before shopping.
    Boot("1.6 click ContinueButton\n4.5 click PopupAccept\n5 click UnlockBuy1\n5.5 click GiftButton\n", 6.5f, [] {
        auto* wallet = MnPlayer::ins();
        // A new wallet holds 5000. The bonus adds 500, the purchase takes 500 and the gift adds
        // 250, which leaves the 5250 that the next boot must find.
        EXPECT_EQ(wallet->playerSave.cash, 5000 + 500 - 500 + 250);
        wallet->levelSave.maxLevel = 4;
        // A copy is edited and handed back through the setter, and it is this call that makes car
        // 1 the last car used.
        AssetCarSave car = *MnAssets::ins()->currentCarSave();
        car.id = 1;
        car.owned = true;
        MnAssets::ins()->setCurrentCarSave(car);
        // Saved explicitly after the direct edit of the level progress, since the next boot sees
        // nothing but the data folder.
        wallet->Save();
    });
    // No input is needed now: the terms are accepted, so the game reaches the menu by itself.
    Boot("", 3, [] {
        ASSERT_EQ(Active(), "MainMenu");
        auto* wallet = MnPlayer::ins();
        EXPECT_EQ(wallet->playerSave.cash, 5250) << "the same day: no second bonus";
        EXPECT_EQ(wallet->levelSave.maxLevel, 4);
        EXPECT_EQ(wallet->playerSave.lastCar, 1);
        ASSERT_NE(MnAssets::ins()->currentCarSave(), nullptr);
        EXPECT_TRUE(MnAssets::ins()->currentCarSave()->owned);
        EXPECT_EQ(GameObject::Find("UnlockBuy1"), nullptr) << "bought, its buy button stays away";
        EXPECT_NE(GameObject::Find("UnlockBuy2"), nullptr);
        auto* gift = GameObject::Find("GiftButton");
        ASSERT_NE(gift, nullptr);
        // Unlike the buy button, which is gone, the gift button is still in the scene but no
        // longer takes presses.
        EXPECT_FALSE(WidgetCollider::IsEnabled(gift)) << "the one-time button stays pressed";
    });
}

TEST_F(StartScene, APlayersGameHoldsOnlyItsOwnScenesAndTheOthersComeBeside) {
    LogCapture cap;
    const std::vector<const char*> game = {"Start", "MainMenu", "HighwayDay", "HighwayNight"};
    const std::vector<const char*> dev = {"Showroom", "ShowroomPresets", "TaskRunner", "TutorialDemo", "LayoutDemo", "CarTest", "CarDrive",
                                          "CabinTest", "CoreDemo", "Social", "Garage", "WeatherTour"};
    Content::RegisterGame();
    for (const char* name : game) EXPECT_GE(SceneManager::BuildIndexOf(name), 0) << name;
    // A negative build index means that the scene is not registered.
    for (const char* name : dev) EXPECT_LT(SceneManager::BuildIndexOf(name), 0) << name;
    // The menu's garage instantiates its item buttons without the garage scene, and its social
    // bar opens the account screens without the Social scene.
    EXPECT_NE(SceneManager::FindPrefab("Garage/ButtonBody"), nullptr);
    EXPECT_TRUE(Varnu::SocialApi::UI::SocialCanvas::buildOverlays);
    // Adds to the game's list, so the same names that were absent a moment ago must now have an
    // index.
    Content::RegisterDevScenes();
    for (const char* name : dev) EXPECT_GE(SceneManager::BuildIndexOf(name), 0) << name;
    EXPECT_FALSE(cap.Contains("not registered"));
    // The framework demos the real menu replaced are in neither list.
    for (const char* name : {"Loading", "UIDemo", "UIDemoRace", "UIDemoTour"}) EXPECT_LT(SceneManager::BuildIndexOf(name), 0) << name;
}

} // namespace
