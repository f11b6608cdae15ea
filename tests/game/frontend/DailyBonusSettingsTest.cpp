/*
 * Checks that the daily bonus, the settings window and the first flag choice keep their results
 * across restarts. Boot builds the managers, Window adds the settings screen with its lists and
 * flag grid, and Restart flushes the preferences, wipes the engine and boots again on the same
 * data. A test sets its date or language before Boot, acts through the window's handlers, and then
 * reads the wallet, the stored preferences or the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/CalendarClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MenuRefs.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/MnQuality.h"
#include "game/core/Player.h"
#include "game/core/ToggleObjects.h"
#include "game/frontend/DailyBonus.h"
#include "game/frontend/FlagButton.h"
#include "game/frontend/FlagGrid.h"
#include "game/frontend/SettingsMenu.h"
#include "game/frontend/SettingsWindow.h"
#include "game/race/MnInput.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// The menu's managers on one data folder; Restart is a new process on the same folder.
class FrontEndStart : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    LogCapture log;
    MnPlayer* wallet = nullptr;
    MnPopup* popup = nullptr;

    // Creates no managers; each test calls Boot itself, after arranging whatever the start should
    // find.
    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
        Localization::Clear();
        Localization::LoadTable(Json::parse(R"({"English": {"DailyBonus": "Daily Bonus", "Earned0DailyBonus": "You earned {0}!"}})"));
        Localization::SetLanguage("English");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The start date outlives the engine reset, so it is cleared here to keep it from reaching
        // the next test.
        CalendarClock::SetStartDate(std::nullopt);
        Player::ForgetCache();
        Localization::Clear();
    }
    // The date is set before the managers exist, so whatever they read at start already sees it.
    // Without a date the clock setting is left as it was.
    void Boot(const char* date = nullptr) {
        if (date) CalendarClock::SetStartDate(DateTime::FromIso8601(date));
        GameObject::Create("Debug")->AddComponent<MnDebug>()->debugMode = true;
        auto* go = GameObject::Create("Popup");
        popup = go->AddComponent<MnPopup>();
        popup->refPopup0 = GameObject::Create("One", go->transform())->AddComponent<MenuRefs>();
        popup->headerLabel = GameObject::Create("Header", go->transform())->AddComponent<UI::TextGraphic>();
        popup->infoLabel = GameObject::Create("Info", go->transform())->AddComponent<UI::TextGraphic>();
        MnQuality::ins()->autoLevel = 0;  // a weak device: the wallet starts on "Low"
        wallet = MnPlayer::ins();
        Frames(1);
    }
    // The order makes it a true round trip: preferences are written out, the objects and the
    // cached player are dropped, and the stored values are read back before Boot. Pointers held
    // from before are dead; Boot renews wallet and popup, and a test has to call Window again for
    // window and grid.
    void Restart(const char* date = nullptr) {
        PlayerPrefs::Save();
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Boot(date);
    }
};

// Series are measured from the last claim, not the last visit. The final row is 1.6 days after the
// unpaid visit but 2.5 days after the last claim, so the series falls back to 1. Pay is the series
// times 500: the second visit adds 2 x 500 and takes 5500 to 6500.
TEST_F(FrontEndStart, TheDailyBonusPaysBySeriesOnTheCalendarClock) {
    struct Visit {
        const char* date;
        int32_t cash;
        const char* popup;  // nullptr: no claim
    } visits[] = {
        {"2026-03-01T08:00:00Z", 5500, "You earned 1 x 500!"},  // first start: the zero date is long ago
        {"2026-03-02T20:00:00Z", 6500, "You earned 2 x 500!"},  // 1.5 days later
        {"2026-03-03T17:36:00Z", 6500, nullptr},                // 0.9 days after that
        {"2026-03-05T08:00:00Z", 7000, "You earned 1 x 500!"},  // 2.5 days after the last claim
    };
    bool first = true;
    for (auto& v : visits) {
        if (first) Boot(v.date);
        else Restart(v.date);
        first = false;
        // Emptied first, so that an empty label afterwards means no bonus was announced.
        popup->infoLabel->SetText("");
        GameObject::Create("Daily")->AddComponent<DailyBonus>();
        Frames(1);
        EXPECT_EQ(wallet->playerSave.cash, v.cash) << v.date;
        // A separate load from storage, which shows that the payment was saved and not just held
        // in the wallet.
        EXPECT_EQ(PlayerSave().Load().cash, v.cash) << v.date << ": saved";
        EXPECT_EQ(popup->infoLabel->text(), v.popup ? v.popup : "") << v.date;
    }
    EXPECT_TRUE(log.Contains("Days Diff: "));
    EXPECT_EQ(wallet->playerSave.dailySerie, 1);
}

TEST_F(FrontEndStart, TheCalendarClockRunsOnVirtualTimeFromItsStartDate) {
    Boot("2026-03-01T08:00:00Z");
    DateTime start = CalendarClock::Now();
    Seconds(10);
    double passed = double(CalendarClock::Now().Ticks() - start.Ticks()) / DateTime::TicksPerSecond;
    EXPECT_NEAR(passed, 10, 0.05);
}

// The settings window as the menu builds it: toggles, three string lists, the flag label, and a
// flag grid on a small atlas.
class SettingsTest : public FrontEndStart {
protected:
    SettingsWindow* window = nullptr;
    FlagGrid* grid = nullptr;

    static ToggleObjects* Switch(const char* name) { return GameObject::Create(name)->AddComponent<ToggleObjects>(); }
    static UI::Dropdown* List(const char* name, std::vector<std::string> entries) {
        auto* d = GameObject::Create(name)->AddComponent<UI::Dropdown>();
        d->AddOptions(entries);
        return d;
    }
    void Window(const std::string& systemFlag = "") {
        // The grid's flagAtlas takes ownership of this pointer a few lines down.
        auto* atlas = new UI::SpriteAtlas("Flags");
        for (const char* code : {"000", "_Default", "TUR", "DEU"}) atlas->Add(std::make_shared<UI::Sprite>(UI::Sprite{code}));
        (void)systemFlag;
        auto* g = GameObject::Create("Flag Grid");
        grid = g->AddComponent<FlagGrid>();
        grid->flagAtlas.reset(atlas);
        auto* go = GameObject::Create("Settings");
        // Stays inactive until every widget is assigned, because enabling the window is what makes
        // it read the save into them.
        go->SetActive(false);
        window = go->AddComponent<SettingsWindow>();
        window->music = Switch("Music");
        window->effects = Switch("Effects");
        // Entry order counts, as the tests choose by position: control 1 is "Gyro" and quality 2
        // is "High".
        window->cam = List("Cam", {"Outer", "Inner", "Top", "Front"});
        window->control = List("Control", {"Button", "Gyro", "SteeringWheel", "Hardware"});
        window->quality = List("Quality", {"Low", "Medium", "High"});
        window->flag = GameObject::Create("Flag")->AddComponent<UI::TextGraphic>();
        go->SetActive(true);
        Frames(1);
    }
};

TEST_F(SettingsTest, SettingsSurviveARestart) {
    Boot();
    Window();
    // Changing a widget and calling the window's handler are separate steps; the handler takes the
    // widget's new state into the save.
    window->music->SetStatus(false);
    window->Music();
    window->control->SetValue(1);
    window->Control();
    SettingsMenu().SetLayout("Right");
    window->Layout();
    MnQuality::ins()->autoLevel = 2;  // a tier the device takes without asking
    window->quality->SetValue(2);
    window->Quality();
    // A flag picked just before quitting.
    auto* flagGo = GameObject::Create("Flag Button");
    auto* button = flagGo->AddComponent<FlagButton>();
    button->id = "DEU";
    button->flagName = GameObject::Create("Name")->AddComponent<UI::TextGraphic>();
    Frames(1);
    button->OnClick();

    Restart();
    Window();
    EXPECT_FALSE(window->music->status);
    EXPECT_EQ(window->control->stringValue(), "Gyro");
    EXPECT_EQ(window->quality->stringValue(), "High");
    const auto& save = wallet->playerSave;
    EXPECT_EQ(save.music, 0.0f);
    EXPECT_EQ(save.control, "Gyro");
    EXPECT_EQ(save.layout, "Right");
    EXPECT_EQ(save.quality, "High");
    EXPECT_EQ(save.flag, "DEU");
    EXPECT_EQ(PlayerPrefs::GetInt("QualitySet"), 1);
}

TEST_F(SettingsTest, ACancelledQualityPutsTheListBackAndAnUnknownSaveShowsTheFirstEntry) {
    Boot();
    wallet->playerSave.cam = "Sideways";
    Window();
    EXPECT_EQ(window->cam->stringValue(), "Outer") << "no such entry: the first one shows";
    EXPECT_EQ(wallet->playerSave.cam, "Sideways") << "the save is kept until the player picks";

    // Boot left the device tier at 0, so choosing "High" needs a confirmation, and with the popup
    // gone none can be given.
    Object::DestroyImmediate(popup->gameObject());  // no one to confirm: the tuner cancels
    window->quality->SetValue(2);
    window->Quality();
    EXPECT_EQ(window->quality->stringValue(), "Low");
    EXPECT_EQ(wallet->playerSave.quality, "Low");
    EXPECT_EQ(PlayerPrefs::GetInt("QualitySet"), 0);
    // Answered once: a later change elsewhere no longer reaches the window.
    window->quality->SetValueWithoutNotify(1);
    // Announces a quality change while the list stands on "Medium". A window still listening would
    // save that entry, so an unchanged "Low" shows that it has stopped.
    MnQuality::ins()->SetQualityLevelNow(2);
    EXPECT_EQ(wallet->playerSave.quality, "Low");
    EXPECT_EQ(PlayerPrefs::GetInt("QualitySet"), 0);
}

// Records each layout and control message as text in order of arrival, with the flag as 1 or 0.
// Listeners are added and removed in matching pairs, so a disabled probe receives nothing.
class ControlProbe : public Component {
    ROADVEX_TYPE(ControlProbe)
public:
    std::vector<std::string> got;
    void OnEnable() override {
        Messenger::AddListener("Layout", this, &ControlProbe::Layout);
        Messenger::AddListener("Control", this, &ControlProbe::Control);
    }
    void OnDisable() override {
        Messenger::RemoveListener("Layout", this, &ControlProbe::Layout);
        Messenger::RemoveListener("Control", this, &ControlProbe::Control);
    }
    void Layout(std::string sub, bool flag) { got.push_back("Layout " + sub + (flag ? " 1" : " 0")); }
    void Control(std::string sub, bool flag) { got.push_back("Control " + sub + (flag ? " 1" : " 0")); }
};

TEST_F(SettingsTest, TheControlTypeReachesTheInputAndTheWidgetsInOrder) {
    Boot();
    auto* input = GameObject::Create("Input")->AddComponent<MnInput>();
    auto* probe = GameObject::Create("Probe")->AddComponent<ControlProbe>();
    SettingsMenu menu;
    menu.SetLayout("Left");
    // Choosing a layout sends messages of its own; they are dropped so that the list holds only
    // what SetControlType sends, which includes the layout again.
    probe->got.clear();
    menu.SetControlType("Hardware");
    EXPECT_EQ(input->inputType, InputType::hardware);
    // With "Hardware" every control message carries 0, "!Gyro" included, while the saved left
    // layout is still sent as on.
    EXPECT_EQ(probe->got, (std::vector<std::string>{"Layout Left 1", "Layout Right 0", "Control Gyro 0", "Control SteeringWheel 0",
                                                    "Control Button 0", "Control !Gyro 0"}));
    struct Case {
        const char* control;
        InputType type;
        const char* notGyro;
    } cases[] = {{"Gyro", InputType::gyro, "Control !Gyro 0"},
                 {"SteeringWheel", InputType::other, "Control !Gyro 1"},
                 {"Button", InputType::other, "Control !Gyro 1"}};
    for (auto& c : cases) {
        probe->got.clear();
        menu.SetControlType(c.control);
        EXPECT_EQ(input->inputType, c.type) << c.control;
        // The "!Gyro" message comes last, so the end of the list is enough to tell whether the
        // widgets for the other controls are on.
        EXPECT_EQ(probe->got.back(), c.notGyro) << c.control;
    }
}

TEST_F(SettingsTest, TheInitialFlagIsTriedOnceAndSavedAtOnce) {
    ::setenv("LANG", "tr_TR.UTF-8", 1);
    Boot();
    Window();
    EXPECT_TRUE(log.Contains("SetInitialFlag: TUR"));
    EXPECT_EQ(PlayerPrefs::GetInt("FlagSet"), 1);
    EXPECT_EQ(PlayerSave().Load().flag, "TUR") << "saved without waiting for the window";
    // Replaces the detected flag by hand while the system language is still Turkish. A second
    // detection after the restart would bring back "TUR", so "000" shows that the FlagSet mark
    // prevents it.
    wallet->playerSave.flag = "000";
    wallet->Save(false);
    Restart();
    Window();
    EXPECT_EQ(wallet->playerSave.flag, "000") << "not tried again";
    ::setenv("LANG", "en_US.UTF-8", 1);
}

TEST_F(SettingsTest, AcceptingTheResetQuitsWithTheResetMark) {
    Boot();
    Window();
    window->ResetNow();
    EXPECT_EQ(PlayerPrefs::GetInt("ResetGame"), 1);
    // Reloading replaces the values in memory with the stored ones, so the second check passes
    // only if the mark was already written.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("ResetGame"), 1) << "stored before the quit";
    EXPECT_TRUE(Runtime::QuitRequested());
}

} // namespace
