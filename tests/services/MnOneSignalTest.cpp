#include <string>

#include "engine/core/AndroidVersion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/sdk/LocalPushService.h"
#include "engine/sdk/Permission.h"
#include "services/MnOneSignal.h"
#include "services/ServiceFixture.h"

using namespace Engine;
using Engine::Sdk::Permission;
using Services::MnOneSignal;

namespace {

class PushTest : public RoadvexTest::ServiceTest {
protected:
    Sdk::LocalPushService& Push() { return dynamic_cast<Sdk::LocalPushService&>(Sdk::Services::Push()); }
    MnOneSignal* Make() {
        auto* m = GameObject::Create("OneSignal")->AddComponent<MnOneSignal>();
        Frames(2);
        return m;
    }
};

struct PermissionRow {
    int sdk;
    bool alreadyGranted;
    Permission::Answer answer;
    bool requested;
    const char* line;  // "" for none
};

void PrintTo(const PermissionRow& r, std::ostream* os) { *os << "SDK " << r.sdk << (r.alreadyGranted ? " granted" : ""); }

class PermissionTable : public PushTest, public ::testing::WithParamInterface<PermissionRow> {};

TEST_P(PermissionTable, AsksTheSystemOnlyFromLevel33WhenNotYetGranted) {
    const PermissionRow& row = GetParam();
    AndroidVersion::SDK_INT = row.sdk;
    if (row.alreadyGranted) Permission::granted.insert(Permission::kPostNotifications);
    Permission::nextAnswer = row.answer;
    LogCapture log;
    Make();
    EXPECT_EQ(Permission::calls().Count("RequestUserPermission"), row.requested ? 1u : 0u);
    if (*row.line) EXPECT_TRUE(log.Contains(row.line)) << row.line;
    EXPECT_EQ(log.Count("PermissionCallbacks_") + log.Count("PermissionGranted") + log.Count("DontAskAgain") > 0, row.sdk > 32);
}

INSTANTIATE_TEST_SUITE_P(
    Push, PermissionTable,
    ::testing::Values(
        PermissionRow{32, false, Permission::Answer::Granted, false, ""},
        PermissionRow{32, true, Permission::Answer::Granted, false, ""},
        PermissionRow{33, true, Permission::Answer::Granted, false, "POST_NOTIFICATIONS PermissionGranted"},
        PermissionRow{33, false, Permission::Answer::Granted, true,
                      "android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionGranted"},
        PermissionRow{33, false, Permission::Answer::Denied, true,
                      "android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionDenied"},
        PermissionRow{33, false, Permission::Answer::DeniedAndDontAskAgain, true,
                      "android.permission.POST_NOTIFICATIONS PermissionDeniedAndDontAskAgain"}));

TEST_F(PushTest, AnOpenedNotificationRunsEachNamedHookOnce) {
    Make();
    LogCapture log;
    Sdk::OpenedNotification n;
    n.body = "Come back";
    n.additionalData = {{"store", "1"}, {"offer", "1"}};
    Push().SimulateOpened(n);
    Seconds(5);
    EXPECT_EQ(log.Count("OneSignal CheckStore"), 1u);
    EXPECT_EQ(log.Count("OneSignal CheckOffer"), 1u);
    EXPECT_EQ(log.Count("OneSignal CheckUltimate"), 0u);
}

TEST_F(PushTest, SendAfterIsUtcNowPlusTheDelay) {
    auto now = *DateTime::FromParts(2026, 12, 31, 23, 30, 15, DateTimeKind::Utc);
    EXPECT_EQ(MnOneSignal::SendAfter(now, 3600), "2027-01-01 00:30:15Z");
    auto* m = Make();
    m->PushNotification("hi", 3600);
    Frames(1);
    ASSERT_EQ(Push().posted().size(), 1u);
    std::string sent = Push().posted()[0]["send_after"];
    EXPECT_TRUE(sent == MnOneSignal::SendAfter(DateTime::UtcNow(), 3600) || sent == MnOneSignal::SendAfter(DateTime::UtcNow(), 3599))
        << sent;
}

TEST_F(PushTest, TheFourSchedulingFormsBuildTheirRequests) {
    auto* m = Make();
    std::string id = Push().SubscriptionUserId();
    ASSERT_FALSE(id.empty());
    m->PushNotification("Race!", 10);
    m->PushNotificationByLanguage("Race!", "Yarış!", 10);
    m->PushNotificationTemplate("tmpl-1", 10);
    m->PushNotificationData("tmpl-2", 10, "offer");
    Frames(1);
    auto& p = Push().posted();
    ASSERT_EQ(p.size(), 4u);
    for (auto& r : p) {
        EXPECT_EQ(r["include_player_ids"], nlohmann::json::array({id}));
        EXPECT_TRUE(r.contains("send_after"));
    }
    EXPECT_EQ(p[0]["contents"], (nlohmann::json{{"en", "Race!"}}));
    EXPECT_EQ(p[1]["contents"]["en"], "Race!");
    if (Localization::languageCode() != "en") EXPECT_EQ(p[1]["contents"][Localization::languageCode()], "Yarış!");
    EXPECT_EQ(p[2]["template_id"], "tmpl-1");
    EXPECT_FALSE(p[2].contains("data"));
    EXPECT_EQ(p[3]["data"], (nlohmann::json{{"offer", "true"}}));
}

} // namespace
