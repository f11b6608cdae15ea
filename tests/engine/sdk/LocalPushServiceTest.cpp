#include "engine/sdk/LocalPushService.h"

#include <gtest/gtest.h>

#include "SdkTestSupport.h"

using namespace Engine::Sdk;
using nlohmann::json;

class LocalPushServiceTest : public ::testing::Test {
protected:
    SdkDispatcher dispatcher;
    TestSdk::Frames frames{dispatcher};
    LocalPushService push{"device-123", dispatcher};
};

TEST_F(LocalPushServiceTest, PermissionIsAskedOnceAndRemembered) {
    EXPECT_EQ(push.Permission(), NotificationPermission::NotDetermined);
    push.script().userAccepts = false;
    std::vector<bool> answers;
    push.PromptForPushNotifications([&](bool a) { answers.push_back(a); });
    frames.Drain();
    EXPECT_EQ(push.Permission(), NotificationPermission::Denied);
    push.script().userAccepts = true;  // the player is not asked again
    push.PromptForPushNotifications([&](bool a) { answers.push_back(a); });
    frames.Drain();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_STREQ(NotificationPermissionName(push.Permission()), "Denied");
}

TEST_F(LocalPushServiceTest, PostsAreRecordedAndCheckedForARecipient) {
    EXPECT_EQ(push.SubscriptionUserId(), "");
    push.Initialize("app-id");
    EXPECT_EQ(push.SubscriptionUserId(), "device-123");
    json good = {{"contents", {{"en", "Your gift is ready"}}},
                 {"include_player_ids", {push.SubscriptionUserId()}},
                 {"send_after", "2026-12-30 10:00:00Z"}};
    json noRecipient = {{"template_id", "t1"}, {"include_player_ids", json::array()}};
    std::vector<bool> results;
    push.PostNotification(good, [&](bool ok, const json&) { results.push_back(ok); });
    push.PostNotification(noRecipient, [&](bool ok, const json&) { results.push_back(ok); });
    push.script().postFails = true;
    frames.Drain();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));  // the script is read when the answer is due

    push.script().postFails = false;
    results.clear();
    json answer;
    push.PostNotification(good, [&](bool ok, const json& r) {
        results.push_back(ok);
        answer = r;
    });
    frames.Drain();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(answer["recipients"], 1);
    ASSERT_EQ(push.posted().size(), 3u);
    EXPECT_EQ(push.posted()[0]["send_after"], "2026-12-30 10:00:00Z");
}

TEST_F(LocalPushServiceTest, OpenedNotificationArrivesWithItsData) {
    std::vector<OpenedNotification> opened;
    push.onNotificationOpened += [&](OpenedNotification n) { opened.push_back(n); };
    push.SimulateOpened({"", "Offer", "A car for you", "", "", {{"offer", "true"}, {"store", "true"}}});
    EXPECT_TRUE(opened.empty());
    frames.Drain();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].body, "A car for you");
    EXPECT_EQ(opened[0].additionalData.at("offer"), "true");
    EXPECT_FALSE(opened[0].notificationId.empty());
}
