#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/ui/TextGraphic.h"
#include "services/FB.h"
#include "services/ServiceFixture.h"

using namespace Engine;
using Services::FB;
using Services::FBAnalytics;

namespace {

class AnalyticsTest : public RoadvexTest::ServiceTest {
protected:
    std::vector<std::string> LogLines() {
        std::ifstream in(dir.Path() / Sdk::LocalAnalytics::kLogFile);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(AnalyticsTest, ScreenNamesBecomePlainUpperCaseEventNames) {
    EXPECT_EQ(FBAnalytics::ScreenEventName("Menü-Ana Sayfa"), "MENU_ANA_SAYFA");
    EXPECT_EQ(FBAnalytics::ScreenEventName("garaj ışık"), "GARAJ_ISIK");
}

TEST_F(AnalyticsTest, AHeadlessRunLogsParseableLinesWithoutPersonalData) {
    auto& player = Game::Player::ins();
    player.Name = "SpeedyNick";
    player.SocialMail = "driver@example.com";
    auto* fb = FB::ins();
    ASSERT_NE(fb->analytics(), nullptr);
    fb->analytics()->LogCustomEvent("early", {});  // before the dependency check answers
    Frames(3);
    ASSERT_TRUE(fb->firebaseInitialized);
    fb->analytics()->LogScreen("Menü-Ana Sayfa");
    fb->analytics()->LogScreen("Garage");
    const std::string device = Sdk::Services::DeviceId(), advertiser = Sdk::Services::Ads().GetAdvertiserId();
    fb->analytics()->LogCustomEvent("StoreSection", {{"product_id", "offer_pack"}, {"price", 1.99}, {"receipt", "R-123456"},
                                                      {"transaction_id", "T-98765"}, {"player_name", player.Name},
                                                      {"email", player.SocialMail}, {"device_id", device},
                                                      {"advertiser_id", advertiser}, {"subscription_id", "push-sub-1"}});
    auto lines = LogLines();
    ASSERT_GE(lines.size(), 4u);
    for (auto& line : lines) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_TRUE(j.contains("time") && j.contains("event") && j.contains("params")) << line;
        for (std::string secret : {player.Name, player.SocialMail, device, advertiser, std::string("push-sub-1"),
                                   std::string("R-123456"), std::string("T-98765")})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
        EXPECT_NE(j["event"], "early") << "events before the check are dropped";
    }
    EXPECT_NE(lines.back().find("offer_pack"), std::string::npos);
}

TEST_F(AnalyticsTest, ChildrenFollowTheSwitchesAndMissingSettingsUseTheDefaults) {
    {
        RoadvexTest::ScratchAssets off(R"({"DebugLog": true, "fireBaseAuth": false, "fireBaseMessagging": false})");
        auto* fb = FB::ins();
        EXPECT_NE(fb->analytics(), nullptr);
        EXPECT_EQ(fb->auth(), nullptr);
        EXPECT_NE(fb->remoteConfig(), nullptr);
        EXPECT_EQ(fb->mesagging(), nullptr);
        EXPECT_EQ(FB::Mesagging("test"), nullptr) << "an absent child is reported, never reached";
    }
    for (const char* asset : {static_cast<const char*>(nullptr), "{ not json"}) {
        Runtime::Reset();
        RoadvexTest::ScratchAssets broken(asset);
        auto* fb = FB::ins();
        EXPECT_TRUE(fb->analytics() && fb->auth() && fb->remoteConfig() && fb->mesagging());
        EXPECT_EQ(fb->remoteConfig()->GetValueString("anything"), "");
        EXPECT_FALSE(fb->remoteConfig()->GetValueBool("anything"));
        bool called = false;
        EXPECT_EQ(fb->remoteConfig()->FetchDataAsync("", [&] { called = true; }), nullptr);
        Frames(3);
        EXPECT_FALSE(called);
    }
}

TEST_F(AnalyticsTest, TheMessageBadgeCountsAndClears) {
    FB::ins();
    auto* badge = GameObject::Create("Badge");
    auto* counter = GameObject::Create("Counter")->AddComponent<Services::FBMessageCount>();
    counter->messageObj = badge;
    counter->txtMessageCount = GameObject::Create("Label")->AddComponent<UI::TextGraphic>();
    Frames(1);
    EXPECT_FALSE(badge->activeSelf());
    FB::ins()->mesagging()->onMessageReceived.Invoke("Friend Request", "x");
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(counter->txtMessageCount->text(), "1");
    counter->ClearCount();
    EXPECT_FALSE(badge->activeSelf());
}

} // namespace
