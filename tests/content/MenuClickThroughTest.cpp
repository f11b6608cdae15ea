/*
 * Plays whole visits to the booted game, from menu to race and back, by feeding timed clicks and
 * keys to the input script. Play takes lines stamped with absolute engine times and runs on to a
 * given moment, so the times within a test must keep rising and start after the boot has finished.
 * What happened is read from the screens that are active, from the popup's text and from captured
 * log lines. The log is cleared before a step whose lines must not be confused with earlier ones.
 */
#include <cstdlib>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/MnPhoton.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/Player.h"
#include "game/frontend/MnUiMain.h"
#include "game/frontend/UIHelper.h"
#include "game/race/MnUiScore.h"
#include "support/GameBootTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// The real game from the start scene, driven by taps and keys on object names as a player
// gives them.
class MenuClickThrough : public RoadvexTest::GameBootTest {
protected:
    // Made with the fixture, so it is already listening while SetUp boots the game.
    LogCapture log;
    void SetUp() override {
        GameBootTest::SetUp();
        BootToMenu();
        menu = MnUiMain::Find();
        ASSERT_NE(menu, nullptr);
    }
    // Lines at absolute engine times, then play until `until`.
    static void Play(std::vector<std::string> script, float until) {
        std::string text;
        for (auto& l : script) text += l + "\n";
        Script(text, until);
    }
    // Counts the parents as well, so a screen under a hidden parent is off.
    static bool On(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    // Empty when there is no popup or it has no label, so a comparison with a real text fails
    // instead of crashing.
    static std::string PopupText() {
        auto* popup = MnPopup::Find();
        return popup && popup->infoLabel ? popup->infoLabel->text() : std::string();
    }
    // Found once in SetUp. The career test relies on the same object still being the menu after a
    // race.
    MnUiMain* menu = nullptr;
};

TEST_F(MenuClickThrough, ACareerLevelFromTheMainMenuToTheRaceLoadAndBackHome) {
    EXPECT_TRUE(On(menu->refMain));
    EXPECT_EQ(MnPlayer::ins()->playerSave.cash, 5500) << "the first day's bonus";
    Play({"5.2 click btn_Main_Play", "5.8 click btn_Mode_Career"}, 6.4f);
    EXPECT_TRUE(On(menu->refLevelSelectionBoard));
    // An arena choice left the room at two; the career race must not wait for a second player.
    MnPhoton::ins()->SetMaxPlayer(2);
    Play({"6.5 click btn_Level_1"}, 7);
    EXPECT_TRUE(On(menu->refPopupLevelInfo));
    EXPECT_EQ(menu->popUpLabel->text(), "Mission 1");
    log.Clear();
    // The race scene loads and hands itself to the menu; the round starts a second after the
    // room's synchronised start (watched frame by frame from the click on).
    Play({"7.1 click btn_LevelInfo_Start"}, 7.12f);
    // Stays at -1 until the matching log line is first seen.
    float syncAt = -1, roundAt = -1;
    // Gives up at 20 seconds of unscaled time. The two moments themselves are taken in scaled
    // time, and the gap between them is measured in that.
    while (Time::unscaledTime() < 20 && roundAt < 0) {
        ASSERT_TRUE(Runtime::Step());
        if (syncAt < 0 && log.Contains("rSyncStart")) syncAt = Time::time();
        if (log.Contains("OnRoundStarter!")) roundAt = Time::time();
    }
    EXPECT_TRUE(log.Contains("LoadRacingLevel"));
    EXPECT_FALSE(On(menu->refGeneral)) << "the menu steps aside for the race";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "HighwayDay");
    EXPECT_TRUE(log.Contains("RaceLevelLoaded"));
    EXPECT_EQ(MnPhoton::ins()->maxPlayers, 1) << "offline, alone in the room";
    // Catches a loop that ran out of time, before the difference is taken from a -1.
    ASSERT_GE(syncAt, 0);
    ASSERT_GE(roundAt, 0);
    EXPECT_NEAR(roundAt - syncAt, 1.0f, 0.05f);

    // A scripted loss: after the count-down the car crashes and the player declines to continue.
    auto* arena = MnArena::Find();
    ASSERT_NE(arena, nullptr);
    while (!arena->isAction && Time::unscaledTime() < roundAt + 10) ASSERT_TRUE(Runtime::Step());
    ASSERT_TRUE(arena->isAction);
    Seconds(1);
    auto* client = MnClient::Find();
    ASSERT_NE(client, nullptr);
    client->ClientCrash();
    // How long the load took is not known beforehand, so from here on the script times are counted
    // from the current moment.
    float t = Time::unscaledTime();
    Play({std::to_string(t + 0.5f) + " click btn_Continue_No"}, t + 1);
    auto* score = MnUiScore::Find();
    ASSERT_NE(score, nullptr);
    while (!On(score->refAlphaButtons) && Time::unscaledTime() < t + 30) ASSERT_TRUE(Runtime::Step());
    ASSERT_TRUE(On(score->refAlphaButtons)) << "the result screen offers its buttons";
    ASSERT_TRUE(score->missionInfoLb);
    EXPECT_EQ(score->missionInfoLb->text(), Localization::Get("MissionFailed")) << "a loss, not a win";

    // The result screen's home button brings the menu back.
    log.Clear();
    t = Time::unscaledTime();
    // The three seconds cover both the tap and the load of the menu scene.
    Play({std::to_string(t + 0.2f) + " click btn_Score_Home"}, t + 3);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    EXPECT_EQ(FindObjectsOfType<MnUiMain>(true).size(), 1u) << "one menu across visits";
    EXPECT_EQ(MnUiMain::Find(), menu);
    EXPECT_TRUE(On(menu->refMain));
    // The log was cleared before going home, so this line comes from the second visit and not from
    // the boot.
    EXPECT_TRUE(log.Contains("Days Diff: ")) << "the daily claim runs with every visit";
    log.Clear();
    t = Time::unscaledTime();
    Play({std::to_string(t + 0.2f) + " key Escape"}, t + 0.5f);
    EXPECT_TRUE(log.Contains("QuitButton")) << "back on the main screen asks to quit";
    EXPECT_EQ(PopupText(), Localization::Get("AreYouSureQuit"));
}

TEST_F(MenuClickThrough, BackWalksFromTheTimeOfDayUpToTheQuitQuestion) {
    Play({"5.2 click btn_Main_Play", "5.8 click btn_Mode_Endless", "6.4 click btn_Scene_Highway"}, 7);
    EXPECT_TRUE(On(menu->refDayTime));
    struct Step {
        // A pointer to the menu's field, so each row names the screen that one press of Escape
        // should lead to.
        Ref<GameObject> MnUiMain::*screen;
    } steps[] = {{&MnUiMain::refScene}, {&MnUiMain::refMode}, {&MnUiMain::refMain}};
    float t = 7;
    for (auto& s : steps) {
        Play({std::to_string(t + 0.1f) + " key Escape"}, t + 0.5f);
        // Each round takes half a second: the presses fall at 7.1, 7.6 and 8.1, and each screen is
        // checked 0.4 s after its press.
        t += 0.5f;
        EXPECT_TRUE(On(menu->*(s.screen)));
    }
    // Cleared so that the quit line can only come from the fourth press, at 8.6.
    log.Clear();
    Play({std::to_string(t + 0.1f) + " key Escape"}, t + 0.5f);
    EXPECT_TRUE(log.Contains("QuitButton"));
}

TEST_F(MenuClickThrough, TheArenaAsksForItsEntryAndAConnection) {
    auto* wallet = MnPlayer::ins();
    // One short of the 500 entry, to test the limit from just below.
    wallet->playerSave.cash = 499;
    log.Clear();
    Play({"5.2 click btn_Main_Play", "5.8 click btn_Mode_Arena"}, 6.5f);
    EXPECT_TRUE(log.Contains("NotEnoughMoney"));
    EXPECT_TRUE(On(menu->refPopupCash));
    EXPECT_TRUE(On(menu->refMode)) << "nothing loads";
    // The choice of arena sets the room to two even when the entry is refused, which is the
    // leftover the career test sets up by hand.
    EXPECT_EQ(MnPhoton::ins()->maxPlayers, 2);
    EXPECT_EQ(wallet->playerSave.cash, 499);

    // Exactly the entry, which has to be enough. The same button now leads on to the scene and the
    // time of day, and the attempt ends at the connection.
    wallet->playerSave.cash = 500;
    Play({"6.6 click btn_Popups_Close", "7.0 click btn_Mode_Arena", "7.5 click btn_Scene_Highway", "8.0 click btn_DayTime_Night"}, 8.6f);
    EXPECT_EQ(PopupText(), Localization::Get("PleaseTryAgain"));
    // The log has not been cleared since the start of the test, so this covers both attempts.
    EXPECT_FALSE(log.Contains("LoadRacingLevel"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    EXPECT_EQ(wallet->playerSave.cash, 500) << "charged only when the round starts";
}

} // namespace

TEST_F(MenuClickThrough, TheMenuMusicSwitchAndTheSettingsWindowShowOneSetting) {
    auto* musicSwitch = GameObject::Find("MusicToggle");
    ASSERT_NE(musicSwitch, nullptr);
    auto* toggle = musicSwitch->GetComponent<UI::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    // Escape leaves the settings before the menu's own switch is tapped at 7.1.
    Play({"5.2 click btn_General_Settings", "5.8 click btn_Settings_Music", "6.4 key Escape"}, 7);
    EXPECT_EQ(MnPlayer::ins()->playerSave.music, 0);
    // The menu switch was never touched here, so it has to follow the saved value by itself.
    EXPECT_FALSE(toggle->isOn()) << "music turned off in the settings shows off on the menu";
    Play({"7.1 click MusicToggle"}, 7.6f);
    EXPECT_EQ(MnPlayer::ins()->playerSave.music, 1) << "the menu's switch turns the saved music back on";
    EXPECT_TRUE(toggle->isOn());
}
