#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/serialization/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "game/core/MnDebug.h"
#include "game/core/Player.h"
#include "services/MnAdmob.h"
#include "services/FB.h"
#include "services/MnOneSignal.h"
#include "services/SafeAreaHelper.h"
#include "services/SocialManager.h"
#include "services/VarnuMediation.h"
#include "services/SettingsManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/core/ScratchAssets.h"

using namespace Engine;
using Utilities::SettingsManager;
using Utilities::SettingsManagerBase;

namespace {

class ServicesTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Game::Player::ForgetCache();
        GameObject::Create("Debug")->AddComponent<Game::MnDebug>()->debugMode = true;
    }
    void TearDown() override {
        EngineTest::TearDown();
        Game::Player::ForgetCache();
        Debug::SetEnabled(true);
        Screen::Reset();
    }
};

TEST_F(ServicesTest, OneSettingsManagerAnswersBothAccessorsWithOneLoad) {
    RoadvexTest::ScratchAssets assets(R"({"DebugLog": true, "urlMarket": "market://details?id=test"})");
    auto* base = SettingsManagerBase::ins();
    ASSERT_NE(dynamic_cast<SettingsManager*>(base), nullptr) << "the base's accessor creates the game's manager";
    EXPECT_EQ(SettingsManager::ins(), base);
    EXPECT_EQ(base->gameObject()->name(), "SettingsManager (Singleton)");
    auto* loaded = base->settingsAsset.get();
    Frames(1);
    EXPECT_EQ(base->settingsAsset.get(), loaded) << "the start reuses the asset read at creation";
    ASSERT_NE(SettingsManager::ins()->settings(), nullptr);
    EXPECT_EQ(SettingsManager::ins()->settings()->urlMarket, "market://details?id=test");
    EXPECT_EQ(SettingsManager::ins()->gameSettings->showPanelOnStart(), "");
}

// Every adapter asks the manager for its switches; a bad asset must still be one line, not one per reader.
TEST_F(ServicesTest, AMissingOrUnreadableSettingsAssetIsLoggedOnce) {
    for (const char* asset : {static_cast<const char*>(nullptr), "{ not json", "[1, 2]"}) {
        SCOPED_TRACE(asset ? asset : "missing");
        Runtime::Reset();
        RoadvexTest::ScratchAssets broken(asset);
        LogCapture log;
        auto* manager = SettingsManager::ins();
        manager->LoadSettings();  // the start scene asks again
        Services::FB::ins();
        GameObject::Create("VarnuMediation")->AddComponent<Services::VarnuMediation>();
        GameObject::Create("SocialManager")->AddComponent<Services::SocialManager>();
        GameObject::Create("MnOneSignal")->AddComponent<Services::MnOneSignal>();
        Frames(3);
        EXPECT_EQ(manager->settings(), nullptr);
        EXPECT_EQ(log.Count("no readable settings asset"), 1u);
        EXPECT_LE(log.Count("Settings/Settings"), 1u) << "the asset is read once";
    }
}

TEST_F(ServicesTest, TheFirstStartIsToldApartFromLaterOnes) {
    RoadvexTest::ScratchAssets assets(RoadvexTest::kDebugLogOn);
    LogCapture log;
    SettingsManager::ins();
    Frames(1);
    EXPECT_TRUE(log.Contains("First Run!"));
    double ahead = double(SettingsManager::ins()->rateAppTime().Ticks() - DateTime::Now().Ticks()) / DateTime::TicksPerSecond;
    EXPECT_NEAR(ahead, 86400, 5);
    Game::Player::Save(false, false);  // the first run's record reaches disk with a later save

    for (int run = 2; run <= 3; ++run) {
        Runtime::Reset();
        Game::Player::ForgetCache();
        GameObject::Create("Debug")->AddComponent<Game::MnDebug>()->debugMode = true;
        log.Clear();
        SettingsManager::ins();
        Frames(1);
        EXPECT_TRUE(log.Contains("Second Run!"));
        EXPECT_FALSE(Game::Player::ins().FirstRun);
        EXPECT_EQ(Game::Player::ins().RunCount, run);
        EXPECT_NEAR(double(SettingsManager::ins()->rateAppTime().Ticks() - DateTime::Now().Ticks()) / DateTime::TicksPerSecond, 0, 5);
    }
}

TEST_F(ServicesTest, DebugLogOffSilencesEveryLine) {
    RoadvexTest::ScratchAssets assets(R"({"DebugLog": false})");
    LogCapture log;
    SettingsManager::ins();
    Frames(1);
    Debug::LogError("an error elsewhere");
    EXPECT_FALSE(log.Contains("an error elsewhere"));
    EXPECT_FALSE(Debug::Enabled());
}

TEST_F(ServicesTest, TheCountedAdvertShowsOnlyWhenOneIsReady) {
    auto* ad = GameObject::Create("Ads")->AddComponent<Services::MnAdmob>();
    ad->ShowCountedAd();
    ad->ShowCountedAd();
    EXPECT_EQ(ad->currentCount, 2);
    ad->HandleOnInterstitialLoaded();
    EXPECT_TRUE(ad->adReady);
    ad->ShowCountedAd();
    EXPECT_EQ(ad->currentCount, 0);
    EXPECT_FALSE(ad->adReady);
}

TEST_F(ServicesTest, ASafeAreaRightOfTheEdgeMovesThePanelOnce) {
    struct Case {
        float left, expected;
    } cases[] = {{0, 100}, {44, 130}};
    for (auto c : cases) {
        Screen::SetSafeArea(Rect(c.left, 0, 1280 - c.left, 720));
        auto* go = GameObject::Create("Panel");
        auto* rect = go->AddComponent<UI::RectTransform>();
        rect->anchoredPosition = {100, 20};
        go->AddComponent<Services::SafeAreaHelper>()->XOffset = 30;
        Frames(3);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, c.expected) << c.left;
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 20);
    }
    LogCapture log;
    auto* bare = GameObject::Create("Bare");
    bare->AddComponent<Services::SafeAreaHelper>();
    Frames(1);
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Bare"));
    EXPECT_EQ(GameObject::Find("Bare"), nullptr);
}

} // namespace
