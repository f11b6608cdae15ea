/*
 * Checks the menu's small rules: which recorded versions are refused, when the version is
 * recorded, the online player count, the offer countdown and what the back key closes. Rules that
 * take all their input as arguments are tested as plain functions, the rest on a UIMenuManager or
 * OfferCounter created in a scene over a temporary folder. Player and PlayerPrefs are the shared
 * state, so the fixture drops the cached player record before and after each test. Some tests call
 * the manager's methods without running a frame; others run one to let its start-up work happen.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UITweener.h"
#include "game/core/Player.h"
#include "game/frontend/OfferCounter.h"
#include "game/frontend/UIMenuManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/ui/UIBase.h"
#include "utilities/ui/UIDialogBox.h"
#include "utilities/ui/UIManagerBase.h"

using namespace Engine;
using namespace Game;

namespace {

class MenuManagerTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
    }
};

// A refusal needs three things at once: the plain identifier, a recorded version on the refused
// list, and a running version that differs from it. Each accepted row breaks one of these.
TEST(VersionGate, RefusesOnlyOldRecordedVersionsThatDifferFromTheRunningOne) {
    struct Case {
        const char* identifier;
        const char* recorded;
        const char* running;
        bool refused;
    } cases[] = {
        {"com.varnu.roadvex", "1.0.3", "1.2.0", true},
        {"com.varnu.roadvex", "1.0.0", "1.2.0", true},
        {"com.varnu.roadvex", "1.0.5", "1.2.0", true},
        {"com.varnu.roadvex", "1.0.3", "1.0.3", false},  // the running version itself
        {"com.varnu.roadvex", "1.0.6", "1.2.0", false},
        {"com.varnu.roadvex", "", "1.2.0", false},       // nothing recorded yet
        {"com.varnu.roadvex.china", "1.0.3", "1.2.0", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(UIMenuManager::IsBannedVersion(c.identifier, c.recorded, c.running), c.refused)
            << c.identifier << " " << c.recorded << " -> " << c.running;
    EXPECT_FALSE(UIMenuManager::IsBannedVersion(Application::identifier(), Application::version(), Application::version()))
        << "the game's own version is never refused once recorded";
}

TEST_F(MenuManagerTest, TheVersionIsRecordedOnceAndTheFirstCheckReportsNoChange) {
    Player::ins().Version = "0.9";
    auto* manager = GameObject::Create("Menu")->AddComponent<UIMenuManager>();
    // Called on a record of "0.9", the first check answers false and still writes the running
    // version over it.
    EXPECT_FALSE(manager->CheckVersionChanges());
    EXPECT_EQ(Player::ins().Version, Application::version());
    // Dropping the cache forces a reload, which proves the new version was written to disk and not
    // just set in memory.
    Player::ForgetCache();
    EXPECT_EQ(Player::ins().Version, Application::version()) << "saved";
    EXPECT_FALSE(manager->CheckVersionChanges());
    // Once the first check is done, a record that differs from the running version is reported as
    // a change.
    Player::ins().Version = "1.1.0";
    EXPECT_TRUE(manager->CheckVersionChanges());
}

TEST_F(MenuManagerTest, TheGateKeepsARefusedRecordInsteadOfOverwritingIt) {
    Player::ins().Version = "1.0.3";
    auto* manager = GameObject::Create("Menu")->AddComponent<UIMenuManager>();
    // This frame lets the manager's start-up run, which is where the record could be overwritten.
    // The refusal depends on the record: if the running version replaced "1.0.3", the two would
    // match and the gate would open at the next check.
    Frames(1);
    EXPECT_EQ(Player::ins().Version, "1.0.3");
    EXPECT_TRUE(manager->IsBannedVersion());
}

TEST_F(MenuManagerTest, OnlinePlayersStayWithinTheBounds) {
    auto* manager = GameObject::Create("Menu")->AddComponent<UIMenuManager>();
    // With no count stored yet, the first call draws one from 50000 up to 59999 and stores it as
    // the base for later calls.
    int first = manager->GetOnlinePlayers();
    EXPECT_GE(first, 50000);
    EXPECT_LT(first, 60000);
    EXPECT_EQ(PlayerPrefs::GetInt("OnlinePlayers"), first);
    struct Case {
        // A result lies within 500 of the base, so 55000 gives [54500, 55500). Near the top, 59900
        // could reach past 60000, so hi is 60001 and 60000 is the last value allowed. For 49000
        // the whole span lies below the floor, so results start at 50000.
        int base, lo, hi;  // results in [lo, hi); only counts above the bound are drawn again
    } cases[] = {{55000, 54500, 55500}, {59900, 59400, 60001}, {60400, 59500, 60001}, {49000, 50000, 50500}, {50100, 50000, 50600}};
    for (auto& c : cases) {
        PlayerPrefs::SetInt("OnlinePlayers", c.base);
        // Results are random, so each base is sampled many times to make a value outside the
        // bounds likely to show.
        for (int i = 0; i < 300; ++i) {
            int n = manager->GetOnlinePlayers();
            ASSERT_GE(n, std::max(c.lo, 50000)) << c.base;
            ASSERT_LT(n, c.hi) << c.base;
            ASSERT_LE(n, 60000) << c.base;
        }
        // Each result is drawn around the stored base and not written back; otherwise repeated
        // calls would wander away from it.
        EXPECT_EQ(PlayerPrefs::GetInt("OnlinePlayers"), c.base) << "the base does not drift";
    }
}

TEST(OfferCounter, ShowsHoursPastADayAndTwoDigitParts) {
    struct Case {
        double seconds;
        // 80000 seconds are 22 hours (79200), 13 minutes (780) and 20 seconds. Hours do not wrap
        // at a day, so 90061 reads 25:01:01.
        const char* text;
    } cases[] = {{80000, "22:13:20"}, {10000, "02:46:40"}, {3599, "00:59:59"}, {90061, "25:01:01"}, {0, "00:00:00"}};
    for (auto& c : cases) EXPECT_EQ(OfferCounter::Format(c.seconds), c.text);
}

TEST_F(MenuManagerTest, TheOfferCountdownJumpsBackBelow100Seconds) {
    auto* counter = GameObject::Create("Offer")->AddComponent<OfferCounter>();
    counter->label = GameObject::Create("Label")->AddComponent<UI::TextGraphic>();
    Frames(1);
    // One frame of 1/60 second has been taken off the full 80000. The tolerance is smaller than a
    // frame, so a missed or doubled tick fails, yet wider than the 1/128 step of a float of this
    // size.
    EXPECT_NEAR(counter->timer(), 80000 - 1 / 60.0f, 0.01f);
    // The fraction is cut off, not rounded: 79999.98 shows as 79999 seconds, which is 22:13:19.
    EXPECT_EQ(counter->label->text(), "22:13:19");
}

// The back key, by what is open: a dialog first, then the registered popup, then the last of
// two or more panels.
TEST_F(MenuManagerTest, TheBackKeyClosesOneThingAtATime) {
    auto* manager = GameObject::Create("Menu")->AddComponent<UIMenuManager>();
    auto* panels = GameObject::Create("Panels")->AddComponent<Utilities::UI::UIManagerBase>();
    // Keeps the panel manager from opening panels by itself in the frame below, so loadedPanels
    // holds just what the test puts there.
    panels->showOnStart = false;
    auto* dialogs = Utilities::UI::UIDialogBox::ins();
    auto panel = [](const char* name) { return Ref<GameObject>(GameObject::Create(name)); };
    auto popup = GameObject::Create("Popup")->AddComponent<Utilities::UI::UIElement>();
    auto dialog = GameObject::Create("Dialog")->AddComponent<Utilities::UI::UIElement>();
    Frames(1);

    // One panel: nothing to close.
    panels->loadedPanels = {panel("Home")};
    EXPECT_FALSE(manager->CheckBackButton());
    EXPECT_FALSE(UIMenuManager::BackKeyTaken());

    panels->loadedPanels.push_back(panel("Shop"));
    // From here a dialog, a popup and two panels are all open, so each press has to pick one and
    // leave the others alone.
    manager->popupInScreen = popup;
    dialogs->lastDialog = dialog;
    EXPECT_TRUE(manager->CheckBackButton());
    EXPECT_TRUE(UIMenuManager::BackKeyTaken()) << "the screen's back button leaves this press alone";
    EXPECT_TRUE(manager->popupInScreen) << "only the dialog closed";
    EXPECT_TRUE(panels->loadedPanels.back()->activeSelf());

    // The dialog is taken away by hand so that the next press looks past it to the popup.
    dialogs->lastDialog = {};
    Frames(1);
    EXPECT_FALSE(UIMenuManager::BackKeyTaken()) << "a new frame, a new press";
    EXPECT_TRUE(manager->CheckBackButton());
    EXPECT_FALSE(manager->popupInScreen);
    EXPECT_TRUE(panels->loadedPanels.back()->activeSelf());

    // This press falls in the same frame as the previous one and still acts, so CheckBackButton
    // does not hold itself back by BackKeyTaken.
    EXPECT_TRUE(manager->CheckBackButton());
    // The closed panel is switched off but stays in the list: had it been removed, back() would be
    // "Home", which is still active.
    EXPECT_FALSE(panels->loadedPanels.back()->activeSelf()) << "the last of two panels";
}

} // namespace
