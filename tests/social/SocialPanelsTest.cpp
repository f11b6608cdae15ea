// The Social scene's panels, driven by object name against the local account server.
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/Panels/NotificationItem.h"
#include "social/Panels/ScoreBoardItem.h"
#include "social/Panels/ScoreItem.h"
#include "social/Panels/SocialApiFriendship.h"
#include "social/Panels/SocialApiNotifications.h"
#include "social/Panels/SocialApiScoreBoards.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"
#include "tools/account-server/AccountServer.h"

using namespace Varnu::SocialApi;

namespace {

// Loads the Social scene itself, unlike ScreensTest, and looks objects up by name across it. The
// void helpers assert in functions of their own, so a failed ASSERT there ends only the helper and
// the test body goes on.
class SocialPanelsTest : public SocialTest::AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        Content::RegisterAll();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Social"));
        Frames(1);
    }
    template <class T>
    static T* Named(const char* name) {
        auto* go = Engine::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void Click(const char* name) {
        auto* b = Named<Engine::UI::Button>(name);
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    static void Type(const char* name, const std::string& text) {
        auto* f = Named<Engine::UI::InputField>(name);
        ASSERT_NE(f, nullptr) << name;
        f->SetText(text);
    }
    static std::string Shown(const char* name) {
        auto* t = Named<Engine::UI::TextGraphic>(name);
        // A marker text instead of a null access: in FramesUntil a missing label just doesn't
        // match, and in an EXPECT it shows up in the failure message.
        return t ? t->text() : "<missing>";
    }
    template <class Item>
    static std::vector<Item*> Rows(Engine::GameObject* list) {
        std::vector<Item*> out;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            auto* go = list->transform()->GetChild(i)->gameObject();
            // A destroyed row stays a child until the end of the frame, so old and new rows can
            // stand side by side; the marked ones are left out, as are children without an Item.
            if (!go->IsDestroyRequested())
                if (auto* item = go->GetComponent<Item>()) out.push_back(item);
        }
        return out;
    }
    static std::string TextOf(const Engine::Ref<Engine::UI::TextGraphic>& t) { return t ? t->text() : "<none>"; }
    // Signed in, and the lists the panels ask for after it have come back.
    void SignedIn() {
        ASSERT_TRUE(FramesUntil([&] { return Shown("txtLoginStatus") == "logged in"; }));
        Settle();
    }
    // The first frame lets freshly asked requests reach the client; without it Pending could read
    // 0 before anything was sent. Unlike the Settle of ScreensTest, this one ends on the client's
    // state and not on a time.
    static void Settle() {
        Frames(1);
        ASSERT_TRUE(FramesUntil([] { return Engine::Net::WebClient::Main().Pending() == 0; }));
    }
};

TEST_F(SocialPanelsTest, SignsInAtStartRegistersAndSendsScoresAndRequests) {
    Engine::LogCapture log;
    ASSERT_TRUE(FramesUntil([&] { return Shown("txtLoginStatus") == "logged in"; }));
    EXPECT_TRUE(log.Contains("Login Success for ID:"));
    auto* birthday = Named<Engine::UI::Dropdown>("dropRegisterBirthday");
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->options.back().text, "1930");

    std::string email = "panel" + std::to_string(::getpid()) + "@example.test";
    Type("inputRegisterEmail", email);
    Type("inputRegisterUserName", "Panel" + std::to_string(::getpid()));
    Type("inputRegisterPass", "pw-panel-1");
    Named<Engine::UI::Dropdown>("dropRegisterGender")->SetValue(1);
    Click("btn_Register");
    ASSERT_TRUE(FramesUntil([&] { return Shown("txtLoginEmail") == email; })) << VarnuSocial::Find()->socialUI->txt_Message->text();
    auto* social = VarnuSocial::Find();
    // The gender was chosen as dropdown index 1 and is read back from the signed-in user, which
    // checks the mapping from index to word.
    EXPECT_EQ(social->user.gender, "female");

    Settle();  // the panels' lists asked for after the sign-in
    // Cleared only after the lists have settled, so that the empty record below can be put down to
    // the refused input. A late list request would break that check.
    server->ClearRequests();
    Type("inputScore", "12x");
    Click("btn_SendScore");  // not a number: nothing goes out
    Type("inputUserId", "abc");
    Click("btn_SendRequest");
    // Thirty frames are half a second of game time, room for a wrongly sent request to show up.
    Frames(30);
    EXPECT_TRUE(server->Requests().empty());

    Type("inputScore", "4200");
    Click("btn_SendScore");
    // One label carries the outcome of the score, the positions and the friend request, so a step
    // has to wait for its own text before the next click overwrites it.
    auto message = social->socialUI->txt_Message;
    ASSERT_TRUE(FramesUntil([&] { return message->text() == "Score Başarıyla kaydedildi"; }));
    Click("btn_GetPositions");
    // rfind with position 0 is a prefix test. The positions themselves are left open; the layout
    // around them and the score 4200 are fixed.
    ASSERT_TRUE(FramesUntil([&] { 
        return message->text().rfind("Today Position: ", 0) == 0 && message->text().find(" - Score: 4200\nThis Week Position: ") != std::string::npos;
    })) << message->text();

    Type("inputUserId", "1");
    Click("btn_SendRequest");
    ASSERT_TRUE(FramesUntil([&] { return message->text() == "İstek Başarılı"; }));
}

TEST_F(SocialPanelsTest, NotificationsListTheNewOnesKeepThemOnAFailureAndMarkingClearsThem) {
    auto* panel = Engine::GameObject::Find("SocialApiNotifications")->GetComponent<SocialApiNotifications>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->notificationsObject->activeSelf());  // hidden once the first list was asked for
    SignedIn();
    auto* list = panel->notifications.Get();

    // The sign-in and its lists must be finished by now: a scripted answer goes to whichever
    // request comes next, so a list request still on its way would take it.
    server->ClearRequests();
    server->ScriptNext(R"({"status":true,"data":{"items":[{"id":7,"message":"Ada accepted you"},{"id":6,"message":"Bo wants to race"}]}})");
    Click("btn_GetNotifications");
    EXPECT_TRUE(panel->notificationsObject->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return Rows<Items::NotificationItem>(list).size() == 2; }));
    auto rows = Rows<Items::NotificationItem>(list);
    EXPECT_EQ(TextOf(rows[0]->txtMessage), "Ada accepted you");
    EXPECT_EQ(TextOf(rows[1]->txtMessage), "Bo wants to race");
    EXPECT_EQ(TextOf(panel->txtNotificationCount), "2");
    EXPECT_FALSE(panel->loadingNotifications->activeSelf());
    EXPECT_EQ(server->Requests().size(), 1u);  // a scripted answer, so no name

    server->ScriptNext(R"({"status":false,"status_code":"server_error","message":"down"})");
    Click("btn_GetNotifications");
    // A failure changes nothing on the panel that could be waited for, so the wait is on the
    // server's second record; ten more frames let the client handle the answer.
    ASSERT_TRUE(FramesUntil([&] { return server->Requests().size() == 2; }));
    Frames(10);
    EXPECT_EQ(Rows<Items::NotificationItem>(list).size(), 2u);
    EXPECT_EQ(TextOf(panel->txtNotificationCount), "2");

    Click("btn_MarkNotifications");
    ASSERT_TRUE(FramesUntil([&] { return Rows<Items::NotificationItem>(list).empty(); }));
    // This request is not scripted, so the server's own handler runs and the record carries a name
    // and a verdict. Reading back() also requires that the marking was the last request sent.
    EXPECT_EQ(server->Requests().back().name, "mark-notifications");
    EXPECT_EQ(server->Requests().back().verdict, "ok");
}

TEST_F(SocialPanelsTest, BoardsListByNameAndABoardsButtonFillsItsScoresWithFlags) {
    SignedIn();
    // Dropped so that asked() below counts the two clicks and not the lists asked for at the
    // start.
    server->ClearRequests();
    auto* panel = Engine::GameObject::Find("SocialApiScoreBoards")->GetComponent<SocialApiScoreBoards>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->loadingScores->activeSelf());
    // Asked for at start, after the sign-in and twice more: each answer replaces the rows.
    ASSERT_TRUE(FramesUntil([&] { return Rows<Items::ScoreBoardItem>(panel->scoreBoards.Get()).size() == 2; }));
    for (int i = 0; i < 2; ++i) Click("btn_GetLeaderboards");
    // Every answer must be in before the rows are read, or a late one replaces them under the test.
    auto asked = [&] {
        auto sent = server->Requests();
        return std::count_if(sent.begin(), sent.end(), [](auto& r) { return r.name == "scoreboards"; });
    };
    // Two records show that the server got both requests; Pending at 0 shows that the client has
    // the answers too.
    ASSERT_TRUE(FramesUntil([&] { return asked() >= 2 && Engine::Net::WebClient::Main().Pending() == 0; }));
    Frames(5);
    ASSERT_EQ(Rows<Items::ScoreBoardItem>(panel->scoreBoards.Get()).size(), 2u);
    EXPECT_FALSE(panel->loadingScoreBoards->activeSelf());
    // Taken once no list answer is outstanding: a later one would replace these rows, and
    // boards[0] is pressed in both rounds below.
    auto boards = Rows<Items::ScoreBoardItem>(panel->scoreBoards.Get());
    EXPECT_EQ(TextOf(boards[0]->txtScoreBoardName), "World");
    EXPECT_EQ(TextOf(boards[1]->txtScoreBoardName), "Zero Hour");

    auto* list = panel->scores.Get();
    auto filled = [&] {
        auto rows = Rows<Items::ScoreItem>(list);
        return rows.size() == 20 && std::all_of(rows.begin(), rows.end(), [](auto* r) { return r->flagOp.IsValid(); });
    };
    for (int round = 0; round < 2; ++round) {  // the second fill replaces the first
        server->ClearRequests();
        boards[0]->btnScoreBoard->Press();
        EXPECT_TRUE(panel->loadingScores->activeSelf());
        // For round two to pass, the press itself must drop the 20 old rows. If they stayed,
        // filled would be true at once, with loadingScores still on, and the next check would
        // fail.
        ASSERT_TRUE(FramesUntil(filled));
        EXPECT_FALSE(panel->loadingScores->activeSelf());
        auto sent = server->Requests();
        auto asked = std::find_if(sent.begin(), sent.end(), [](auto& r) { return r.name == "scores"; });
        ASSERT_NE(asked, sent.end());
        auto query = asked->query;
        EXPECT_NE(std::find(query.begin(), query.end(), std::pair<std::string, std::string>{"scoreboard_code", "world"}), query.end());
        EXPECT_NE(std::find(query.begin(), query.end(), std::pair<std::string, std::string>{"period", "all_time"}), query.end());
        Frames(2);  // the old rows go at the end of the frame
    }
    auto rows = Rows<Items::ScoreItem>(list);
    EXPECT_EQ(TextOf(rows[0]->txtScore), "98000");
    EXPECT_FALSE(TextOf(rows[0]->txtUserName).empty());
    for (auto* r : rows) {
        ASSERT_TRUE(r->imgCountry->sprite);
        EXPECT_NE(r->imgCountry->sprite->name, "_Default") << TextOf(r->txtUserName);  // every seeded country has a flag
    }
    // Each flag load is held once per row that shows it: the replaced rows gave theirs back.
    for (auto* r : rows) {
        // With three of the 20 rows showing one country, holders is 3 and the count must be 3. Had
        // the same three rows of the first fill kept their references, it would read 6.
        auto holders = std::count_if(rows.begin(), rows.end(), [&](auto* o) { return o->flagOp == r->flagOp; });
        EXPECT_EQ(r->flagOp.ReferenceCount(), holders) << r->flagOp.key();
    }
}

// The request lists asked for at start go out before the sign-in and are refused; the panel asks
// again once signed in, with the stored token.
TEST_F(SocialPanelsTest, FriendshipListsAreAskedAgainWithTheTokenOnceSignedIn) {
    ASSERT_NE(Named<SocialApiFriendship>("SocialApiFriendship"), nullptr);
    SignedIn();
    // Asked before the sign-in's answer, the lists are refused; the asks that follow it pass.
    std::vector<AccountService::RequestRecord> lists;
    for (auto& r : server->Requests())
        if (r.name == "friendship-requests" && r.verdict == "ok") lists.push_back(r);
    // Also guards the loop's start: with one entry, size() - 2 would wrap around to a huge index.
    // With three entries the loop reads 1 and 2, the latest two.
    ASSERT_GE(lists.size(), 2u);
    for (size_t i = lists.size() - 2; i < lists.size(); ++i) {
        auto& q = lists[i].query;
        // The query is a list of pairs, so a key sent twice is counted twice, where a map would
        // hide it.
        auto count = [&](const char* key) { return std::count_if(q.begin(), q.end(), [&](auto& kv) { return kv.first == key; }); };
        for (auto* own : {"type", "is_ignored", "order_by", "client_signature"}) EXPECT_EQ(count(own), 1) << own;
        // A signed GET repeats the common parameters after its own; both copies must agree.
        std::vector<std::string> tokens;
        for (auto& [k, v] : q)
            if (k == "access_token") tokens.push_back(v);
        ASSERT_EQ(tokens.size(), 2u);
        // Checked apart, since two empty tokens would also be equal.
        EXPECT_FALSE(tokens[0].empty());
        EXPECT_EQ(tokens[0], tokens[1]);
    }
}

} // namespace
