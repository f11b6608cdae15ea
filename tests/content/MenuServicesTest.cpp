/*
 * Boots the game to its menu and checks two services behind the screens: the analytics log on disk
 * and the message badge on the top bar. The fixture drives the menu with timed input lines and
 * reads the log file back as one JSON object per line, so the checks judge what was really
 * written. The badge test skips the input and raises the messaging event itself.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/Services.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/Player.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/UIHelper.h"
#include "services/FB.h"
#include "support/GameBootTest.h"

using namespace Engine;

namespace {

class MenuServices : public RoadvexTest::GameBootTest {
protected:
    void SetUp() override {
        GameBootTest::SetUp();
        BootToMenu();
    }
    // Reads the file from the start on each call, so a count reflects what has reached the disk by
    // then. Parsing runs without exceptions: a broken line fails the expectation and is left out
    // of the result.
    std::vector<nlohmann::json> Events() {
        std::ifstream in(dir.Path() / Sdk::LocalAnalytics::kLogFile);
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            if (!j.is_discarded()) out.push_back(j);
        }
        return out;
    }
    int Count(const std::string& event) {
        int n = 0;
        // An object without an "event" key reads as an empty string and so matches none of the
        // names asked for here.
        for (auto& e : Events()) n += e.value("event", "") == event ? 1 : 0;
        return n;
    }
    static void At(const std::string& line) {
        // Script lines carry absolute unscaled times. With the clock at 5.0 the action is stamped
        // 5.1, and Script receives 5.7 as its second argument.
        float t = Time::unscaledTime() + 0.1f;
        Script(std::to_string(t) + " " + line + "\n", t + 0.6f);
    }
};

TEST_F(MenuServices, ScreensLogAnEventEachTimeTheyOpenAndAPurchaseLogsNoPersonalData) {
    EXPECT_EQ(Count("MENU_MAIN"), 1);
    EXPECT_EQ(Count("MENU_GARAGE"), 0) << "built open is not opened";
    At("click btn_Main_Play");
    EXPECT_EQ(Count("MENU_MODE"), 1);
    At("key Escape");
    EXPECT_EQ(Count("MENU_MAIN"), 2);

    // A purchase from the store: its "StoreSection" events, and no line says who bought.
    auto& player = Game::Player::ins();
    // Recognisable values for the search below. They must not be empty, because find() reports an
    // empty string at position 0 and the check would then fail on every line.
    player.Name = "SpeedyNick";
    player.SocialMail = "driver@example.com";
    Game::UIHelper::StoreButton();
    EXPECT_EQ(Count("MENU_STORE"), 1);
    const auto& product = Game::StoreManager::ins()->Products.front();
    At("click btn_Store_" + product.marketId());
    Seconds(3);
    EXPECT_GE(Count("StoreSection"), 1);
    std::ifstream in(dir.Path() / Sdk::LocalAnalytics::kLogFile);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        // contains() is false on a discarded value, so an unreadable line fails here too.
        EXPECT_TRUE(j.contains("time") && j.contains("event") && j.contains("params")) << line;
        // The raw text of the line is searched, so a leak counts in whichever key or value it
        // sits.
        for (const std::string& secret : {player.Name, player.SocialMail, Sdk::Services::DeviceId(), Sdk::Services::Ads().GetAdvertiserId()})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
    }
}

TEST_F(MenuServices, TheTopBarsMessageBadgeShowsOnlyWhileMessagesWait) {
    auto* avatar = GameObject::Find("img_General_Avatar");
    ASSERT_NE(avatar, nullptr);
    auto* badgeAt = avatar->transform()->Find("img_MessageBadge");
    ASSERT_NE(badgeAt, nullptr);
    auto* badge = badgeAt->gameObject();
    EXPECT_FALSE(badge->activeInHierarchy());
    auto* messaging = Services::FB::ins()->mesagging();
    ASSERT_NE(messaging, nullptr) << "the shipped settings switch messaging on";
    // Invoking the event by hand stands in for two arriving messages; the badge, hidden until now,
    // must show and count both.
    messaging->onMessageReceived.Invoke("Friend Request", "Ada send you friend request");
    messaging->onMessageReceived.Invoke("Accept Request", "Ada accept your friend request");
    EXPECT_TRUE(badge->activeInHierarchy());
    auto* count = badge->transform()->Find("lbl_MessageCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject()->GetComponent<UI::TextGraphic>()->text(), "2");
}

} // namespace
