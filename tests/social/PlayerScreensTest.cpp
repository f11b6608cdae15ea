// The signed-in player's screens as content builds them: profile, friends, notifications and the
// score board, against the local server.
#include <gtest/gtest.h>

#include <algorithm>

#include "SocialFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "social/SocialBase.h"
#include "social/UI/CanvasFriends.h"
#include "social/UI/CanvasLogin.h"
#include "social/UI/CanvasNotifications.h"
#include "social/UI/CanvasProfile.h"
#include "social/UI/CanvasRegister.h"
#include "social/UI/CanvasScoreBoard.h"
#include "social/UI/CanvasUser.h"
#include "social/UI/FlagImage.h"

using namespace Varnu::SocialApi;
using Engine::GameObject;
using Engine::UI::EventSystem;

namespace {

// Adds screen-reading helpers to the shared fixture. They look objects up by name under a root, so
// a test checks the texts and pictures in the scene itself and not the data behind them.
class PlayerScreensTest : public SocialTest::ScreensTest {
protected:
    std::string TextOf(const std::string& name) { return TextUnder(ui->gameObject(), name); }
    static std::string TextUnder(GameObject* root, const std::string& name) {
        auto* go = Extensions::FindObject(root, name);
        auto* t = go ? go->GetComponent<Engine::UI::TextGraphic>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    // Null stands for a missing object, a missing image component and an image without a sprite
    // alike, so a comparison is only telling against a sprite known to be non-null.
    static Engine::UI::SpritePtr PictureUnder(GameObject* root, const std::string& name) {
        auto* go = Extensions::FindObject(root, name);
        auto* i = go ? go->GetComponent<Engine::UI::Image>() : nullptr;
        return i ? i->sprite : nullptr;
    }
    // The shown rows of a list, in order.
    static std::vector<GameObject*> Rows(const UI::RowList& list) {
        std::vector<GameObject*> rows;
        if (!list.content) return rows;
        // A destroyed row stays among the children until the end of its frame. Without this
        // filter, a list refilled in the same frame would count its old rows together with the new
        // ones.
        for (auto* child : list.content->transform()->children())
            if (!child->gameObject()->IsDestroyRequested()) rows.push_back(child->gameObject());
        return rows;
    }
    // True only when the loading sign exists and is off. It says nothing about rows, and it also
    // holds before a first load has begun, so it means something only after a request has been
    // started.
    static bool Loaded(const UI::RowList& list) { return list.loading && !list.loading->activeSelf(); }
    // Returns the first row with exactly this name, or null. The scene owns the row, so the
    // pointer must not be used after a reload has replaced the list.
    GameObject* RowNamed(const UI::RowList& list, const std::string& userName) {
        for (auto* row : Rows(list))
            if (TextUnder(row, "txtUserName") == userName) return row;
        return nullptr;
    }
    // False for a null row, an absent button or a refused click, so a caller's single assertion
    // covers the lookup as well as the tap.
    bool Click(GameObject* row, const std::string& button) {
        auto* go = row ? Extensions::FindObject(row, button) : nullptr;
        return go && EventSystem::Click(go);
    }
    UI::CanvasFriends* Friends() { return ui->CanvasFriends(); }
    UI::CanvasScoreBoard* Board() { return ui->canvas_ScoreBoard->GetComponent<UI::CanvasScoreBoard>(); }
    UI::CanvasNotifications* Notes() { return ui->canvas_Notifications->GetComponent<UI::CanvasNotifications>(); }

    // Adds one for each recorded request with exactly this name. Tests that check a count call
    // ClearRequests first, so that sign-in and page-opening traffic stays out of it.
    int Sent(const std::string& requestName) {
        int n = 0;
        for (auto& r : server->Requests()) n += r.name == requestName;
        return n;
    }
    // A friend request from one seed player to another, straight through the facade.
    void RequestAs(const std::string& email, const std::string& password, int toUserId) {
        // An ASSERT_ macro returns from the enclosing function only, which is why this helper is
        // void: a failure here is recorded and leaves the helper, not the test that called it. On
        // success it ends signed out, ready for the next player.
        ASSERT_TRUE(SignIn(email, password).status.isSuccess);
        auto sent = Await<StatusResponse>([&](auto cb) { social->SendFriendshipRequest(Friendship::RequestType::Send, toUserId, cb); });
        ASSERT_TRUE(sent.isSuccess) << sent.messageDeveloper;
        SignOut();
    }
};

int counter = 0;
// The counter separates names within one run and the process id separates runs. With process 51234
// the first "Nova" becomes "Nova1y1234". The "y" keeps the two numbers apart: 1 and 23 give
// "1y23", while 12 and 3 give "12y3".
std::string Unique(const std::string& stem) { return stem + std::to_string(++counter) + "y" + std::to_string(::getpid() % 10000); }

// One long journey whose steps depend on each other: the request sent in step 2 is the one
// accepted in step 5, and the name and id from step 1 identify its row. A step can't be moved or
// dropped on its own.
TEST_F(PlayerScreensTest, NewPlayerBefriendsTheRivalWhoAcceptsAndFindsTheBoard) {
    // 1. Registration through its pages, each check passing.
    auto* reg = ui->CanvasRegister();
    social->ShowRegister();
    Seconds(1);
    std::string name = Unique("Nova");
    Type("input_Register_UserName", name);
    // The name check finishes some time after typing, so its flag is polled. The e-mail is handled
    // the same way, and only then are the marks on the inputs read.
    ASSERT_TRUE(Answered([&] { return reg->validUserName; }));
    Type("input_Register_Email", name + "@example.test");
    ASSERT_TRUE(Answered([&] { return reg->validEmail; }));
    Type("input_Register_Password", "secret-pass");
    // The password has no wait of its own: its mark is expected as soon as the text is typed.
    for (const char* input : {"input_Register_UserName", "input_Register_Email", "input_Register_Password"})
        EXPECT_TRUE(Marked(input, true)) << input;
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue1"));
    Type("input_Register_FirstName", "No");
    Type("input_Register_LastName", "Va");
    EXPECT_TRUE(Marked("input_Register_FirstName", true));
    EXPECT_TRUE(Marked("input_Register_LastName", true));
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue2"));
    ASSERT_TRUE(Answered([&] { return Shown("Register_Step4"); }));
    Seconds(1);
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue4"));
    Seconds(1);
    // Read only after the last registration page, when the new account is the signed-in user. The
    // later checks of the sender's row, picture and acceptance all compare with this id.
    int newId = social->user.user_id;

    // 2. The add tab sends a request to the Rival.
    int sentTo = -1;
    Friends()->onSendRequest.AddListener([&](int id) { sentTo = id; });
    // The argument counts tabs from 0 while the object names count from 1, so 2 opens
    // "tab_Friends_3" and the 1 used in step 5 opens the second tab.
    social->ShowFriends(2);
    Seconds(1);
    EXPECT_TRUE(Shown("tab_Friends_3"));
    EXPECT_TRUE(Extensions::FindObject(Named("btn_Friends_RequestCode"), "Active")->activeSelf());
    EXPECT_EQ(TextOf("txt_Friends_UserId"), std::to_string(newId));
    {
        Engine::LogCapture log;  // the desktop's share sheet only logs
        ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Share"));
        EXPECT_TRUE(log.Contains("subject \"Varnu Social ID\", text \"Varnu Social ID: " + std::to_string(newId) + "\""));
    }
    Type("input_Friends_FriendId", "1");
    ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Add"));
    ASSERT_TRUE(Answered([&] { return sentTo == 1; }));
    Seconds(1);
    EXPECT_TRUE(Shown("Canvas_Message"));
    EXPECT_EQ(ui->txt_Message->text(), Engine::Localization::Get("S-RequestSent"));
    // Guards the line above: if the lookup handed back the key itself for a missing translation,
    // both sides would be equal and the raw key on screen would go unnoticed.
    EXPECT_NE(ui->txt_Message->text(), "S-RequestSent");
    ASSERT_TRUE(EventSystem::ClickByName("btn_MessageClose"));
    ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Close"));
    Seconds(1);

    // 3. Log out from the own profile.
    social->ShowRegisterLogin();
    Seconds(1);
    ASSERT_TRUE(Shown("Canvas_User"));
    EXPECT_EQ(TextOf("txt_User_UserName"), name);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Logout"));
    ASSERT_TRUE(Answered([&] { return !Shown("Canvas_Loading"); }));  // the log-out request's sign
    Seconds(1);
    EXPECT_FALSE(social->isAuthenticated);
    EXPECT_FALSE(Shown("Canvas_User"));

    // 4. The Rival logs in and is welcomed by name.
    ASSERT_TRUE(LogInThroughTheScreen("rival@example.test", "rival-pass"));
    ASSERT_TRUE(social->isAuthenticated);
    EXPECT_EQ(ui->txt_WelcomeUserName->text(), "Rival");

    // 5. The request waits on tab 2; its sender has no country, so the profile shows the default flag.
    int accepted = 0;
    Friends()->onAcceptRequest.AddListener([&](int id) { accepted = id; });
    social->ShowFriends(1);
    ASSERT_TRUE(Answered([&] { return Loaded(Friends()->requestsList()); }));
    // The pointer is used again for the accept button after the profile closes, which relies on
    // the list not being rebuilt in between. After accepting, the row is looked up afresh because
    // the list reloads.
    GameObject* row = RowNamed(Friends()->requestsList(), name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PictureUnder(row, "imgUserPhoto"), ui->AvatarFor(newId));
    ASSERT_TRUE(Click(row, "BtnProfile"));
    Seconds(1);
    EXPECT_TRUE(Shown("Canvas_Profile"));
    EXPECT_EQ(TextOf("txt_Profile_UserName"), name);
    // The comparison runs only where the atlas supplies the default flag. With no such sprite
    // there is nothing to compare with, and the step goes on.
    if (auto flag = Engine::UI::Atlases::FindSprite("Flags/_Default")) EXPECT_EQ(PictureUnder(ui->canvas_Profile.Get(), "img_Profile_Country"), flag);
    ASSERT_TRUE(EventSystem::ClickByName("btn_Profile_Close"));
    Seconds(1);
    ASSERT_TRUE(Click(row, "BtnAccept"));
    ASSERT_TRUE(Answered([&] { return accepted == newId; }));
    // The accept event and the list's reload are separate, so the list is waited for as well
    // before the row's absence is checked.
    ASSERT_TRUE(Answered([&] { return Loaded(Friends()->requestsList()); }));
    EXPECT_EQ(RowNamed(Friends()->requestsList(), name), nullptr);
    ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Friends"));
    ASSERT_TRUE(Answered([&] { return Loaded(Friends()->friendsList()); }));
    EXPECT_NE(RowNamed(Friends()->friendsList(), name), nullptr);
    EXPECT_EQ(TextOf("txt_Friends_TotalFriend"), "1");
    ASSERT_TRUE(Answered([&] { return social->myFriends.size() == 1; }));  // the cache is refreshed too
    ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Close"));
    Seconds(1);

    // 6. The board: three slots, then the list from place 4; the Rival's own entry has their own picture.
    social->ShowScoreBoard("");
    auto* board = Board();
    // The empty name passed when opening has been resolved to the "world" board.
    EXPECT_EQ(board->scoreBoard, "world");
    // An idle loading sign alone could also mean that loading has not begun, so the wait asks for
    // at least one row too. That also makes the access to row 0 below valid.
    ASSERT_TRUE(Answered([&] { return Loaded(board->scoreList()) && !Rows(board->scoreList()).empty(); }));
    ASSERT_TRUE(Answered([&] { return TextOf("txt_ScoreBoard_Order") != ""; }));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("ScoreBoard_User" + std::to_string(i))) << i;
    EXPECT_TRUE(Shown("scroll_ScoreBoard"));
    // Places 1 to 3 are taken by the slots, so the first row of the list carries on at 4.
    EXPECT_EQ(TextUnder(Rows(board->scoreList())[0], "txt_Order"), "4");
    // The Rival's slot is found by name, so any of the first three places will do. A lower place
    // would leave this null and stop the test at the assertion below.
    GameObject* own = nullptr;
    for (int i = 1; i <= 3; ++i)
        if (auto* slot = Named("ScoreBoard_User" + std::to_string(i)); TextUnder(slot, "txt_userName") == "Rival") own = slot;
    ASSERT_NE(own, nullptr);
    // The own entry must show the session's photo. The next line rules out the avatar that goes
    // with id 1, which is what an entry treated like any other player's would show.
    EXPECT_EQ(PictureUnder(own, "imgUserPhoto"), social->userPhoto);
    EXPECT_NE(PictureUnder(own, "imgUserPhoto"), ui->AvatarFor(1));
    // Reaching either end of the list takes the whole screen to the same end over a second.
    auto* list = Named("scroll_ScoreBoard")->GetComponent<Engine::UI::ScrollRect>();
    auto* screen = Named("scroll_Main")->GetComponent<Engine::UI::ScrollRect>();
    Settle();
    // Starting from the end marked 1 is what gives the following moves a distance to cover.
    EXPECT_NEAR(screen->verticalNormalizedPosition(), 1, 1e-3);
    list->SetVerticalNormalizedPosition(0);
    // Halfway through the one-second move the screen must still be clear of 0. A jump straight to
    // the end would fail the next check.
    Seconds(0.5f);
    EXPECT_GT(screen->verticalNormalizedPosition(), 0.02f);
    // Together with the half second above this makes 1.1 seconds, a little more than the move
    // takes, so the end must have been reached.
    Seconds(0.6f);
    EXPECT_NEAR(screen->verticalNormalizedPosition(), 0, 1e-3);
    // A position in the middle is neither end, so the screen has to stay where it was for the full
    // length of a move.
    list->SetVerticalNormalizedPosition(0.5f);
    Seconds(1.1f);
    EXPECT_NEAR(screen->verticalNormalizedPosition(), 0, 1e-3);
    list->SetVerticalNormalizedPosition(1);
    Seconds(1.1f);
    EXPECT_NEAR(screen->verticalNormalizedPosition(), 1, 1e-3);
    // The place is checked by its closing dot alone, because the number itself depends on the
    // scores on the server.
    std::string place = TextOf("txt_ScoreBoard_Order");
    EXPECT_EQ(place.back(), '.') << place;
    EXPECT_EQ(TextOf("txt_ScoreBoard_Name"), "World");
    ASSERT_TRUE(EventSystem::ClickByName("btn_ScoreBoard_Close"));
    Seconds(1);

    // 7. Logging out ends the session on this device.
    social->ShowRegisterLogin();
    Seconds(1);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Logout"));
    // Checked straight after the click with no wait, so the stored token has to be gone without
    // depending on the server's answer.
    EXPECT_TRUE(SocialBase::StoredAccessToken().empty());
}

TEST_F(PlayerScreensTest, AStoppedServerShowsTheConnectionErrorWithTheLoginBack) {
    std::string host;
    {
        // A real server is started just to obtain a host and port. It is destroyed at the end of
        // this block, which leaves an address with nothing of ours listening on it.
        AccountService::ServerConfig config;
        config.log = [](const std::string&) {};
        AccountService::AccountServer gone(config);
        host = gone.Host();
    }
    // Comes after the block on purpose: the client is pointed at the address only once its server
    // is gone.
    Settings::SetOverride(SocialTest::SettingsFor(host, "roadvex-dev", "local-development-secret", "roadvex"));
    int failed = 0;
    ui->CanvasLogin()->onLoginFail.AddListener([&] { ++failed; });
    // True here means that the login screen was worked through, not that the player got in: this
    // login is expected to fail. The successful login in the test above therefore checks
    // isAuthenticated as well.
    ASSERT_TRUE(LogInThroughTheScreen("rival@example.test", "rival-pass"));
    // Exactly one event, so a failure reported twice would be caught too.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Shown("Canvas_Login"));
    EXPECT_TRUE(Shown("Canvas_Message"));
    // The web client's own text for a refused connection, naming where it tried.
    std::string text = ui->txt_Message->text();
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_NE(text.find("onnect"), std::string::npos) << text;
    // Only the part before the colon is looked for, so "name:8080" is searched as "name". Without
    // a colon, find gives npos and substr keeps the whole host.
    EXPECT_NE(text.find(host.substr(0, host.find(':'))), std::string::npos) << text;
}

TEST_F(PlayerScreensTest, TheAddInputSendsOnlyAWholeNumberThatFitsInt32) {
    struct Case {
        const char* text;
        std::optional<int> id;
    };
    // Leading zeros are plain decimal, so "0042" is 42. 2147483647 is the largest int32 and one
    // more is refused, not wrapped. A sign, a space, a letter, an empty text and a full-width
    // digit each give no id.
    const Case cases[] = {{"0042", 42}, {"2147483647", 2147483647}, {"4a", std::nullopt}, {"-1", std::nullopt}, {" 1", std::nullopt},
                          {"", std::nullopt}, {"2147483648", std::nullopt}, {"１", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(UI::CanvasFriends::ParseFriendId(c.text), c.id) << c.text;

    // Through the screen: a bad id sends nothing; leading zeros still reach the player.
    ASSERT_TRUE(SignIn("drift@example.test", "drift-pass").status.isSuccess);
    social->ShowFriends(2);
    Seconds(1);
    server->ClearRequests();
    for (const char* bad : {"4a", "-1", " 1", "", "2147483648"}) {
        Type("input_Friends_FriendId", bad);
        ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Add"));
        // Gives a request that was wrongly started the time to reach the server; otherwise the
        // count of zero below could be taken too early.
        Settle();
    }
    EXPECT_EQ(Sent("send-friendship-request"), 0);
    // A refused id must not leave the loading sign up either, since no answer would come to take
    // it down.
    EXPECT_FALSE(Shown("Canvas_Loading"));
    int sentTo = -1;
    Friends()->onSendRequest.AddListener([&](int id) { sentTo = id; });
    Type("input_Friends_FriendId", "0014");
    ASSERT_TRUE(EventSystem::ClickByName("btn_Friends_Add"));
    ASSERT_TRUE(Answered([&] { return sentTo == 14; }));
    // The form must carry the parsed number and not the typed text: "0014" was entered and "14"
    // has to arrive.
    auto requests = server->Requests();
    ASSERT_EQ(Sent("send-friendship-request"), 1);
    for (auto& r : requests)
        if (r.name == "send-friendship-request")
            for (auto& [k, v] : r.form)
                if (k == "user_id") EXPECT_EQ(v, "14");
    // A request that went through empties the input.
    EXPECT_EQ(Named("input_Friends_FriendId")->GetComponent<Engine::UI::InputField>()->text(), "");
}

TEST_F(PlayerScreensTest, ThreeScoresFillTheSlotsAndAFourthOpensTheListAtPlaceFour) {
    ASSERT_TRUE(SignIn("echo@example.test", "echo-pass").status.isSuccess);
    social->ShowScoreBoard("world");
    auto* board = Board();
    // The opening load has to finish, and the screen to settle, before anything is scripted. A
    // scripted reply goes to the next request, so a late one from the opening could use it up.
    ASSERT_TRUE(Answered([&] { return Loaded(board->scoreList()); }));
    Settle();
    // Builds a score answer with falling scores and rising ids. A count of 4 gives P1 to P4 with
    // scores 9000 to 8997 and user ids 20 to 23; the comma goes before each item but the first.
    auto reply = [](int count) {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += std::string(i ? "," : "") + R"({"score":)" + std::to_string(9000 - i) + R"(,"user":{"user_id":)" +
                     std::to_string(20 + i) + R"(,"user_name":"P)" + std::to_string(i + 1) + R"("},"os":"android","country_code":"TR"})";
        return R"({"status":true,"data":{"items":[)" + items + "]}}";
    };
    struct Case {
        int scores;
        bool list;
    };
    // Three scores are the boundary: they fill the slots and leave the list hidden, and the fourth
    // is the first to need a row.
    for (Case c : {Case{3, false}, Case{4, true}}) {
        server->ScriptNext(reply(c.scores));
        board->GetScores(ScorePeriod::all_time, ScoreSource::all);
        ASSERT_TRUE(Answered([&] { return Loaded(board->scoreList()); })) << c.scores;
        Settle();
        EXPECT_TRUE(Shown("box_ScoreBoard"));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(Shown("ScoreBoard_User" + std::to_string(i))) << c.scores << " slot " << i;
            EXPECT_EQ(TextUnder(Named("ScoreBoard_User" + std::to_string(i)), "txt_userName"), "P" + std::to_string(i));
        }
        EXPECT_EQ(TextUnder(Named("ScoreBoard_User1"), "txt_score"), "9000");
        EXPECT_EQ(Shown("scroll_ScoreBoard"), c.list) << c.scores;
        auto rows = Rows(board->scoreList());
        // Each case needs at least 3 scores, because the difference is converted to an unsigned
        // size: 3 gives 0 rows and 4 gives 1, but 2 would become a huge number.
        ASSERT_EQ(rows.size(), size_t(c.scores - 3));
        if (c.list) {
            EXPECT_EQ(TextUnder(rows[0], "txt_Order"), "4");
            EXPECT_EQ(TextUnder(rows[0], "txt_userName"), "P4");
        }
        EXPECT_FALSE(Shown("lbl_ScoreBoard_NoData"));
    }
    // An empty answer shows the empty label and no slots.
    server->ScriptNext(R"({"status":true,"data":{"items":[]}})");
    board->GetScores(ScorePeriod::today, ScoreSource::all);
    ASSERT_TRUE(Answered([&] { return Shown("lbl_ScoreBoard_NoData"); }));
    EXPECT_FALSE(Shown("box_ScoreBoard"));

    // Each filter resets the other: a period after the toggle went off asks for all players again.
    server->ClearRequests();
    // The last load asked for today, so the all_time expected with my_friends shows that the
    // toggle reset the period. In turn, the dropdown's this_week has to come with all, although
    // the toggle is off by then.
    Named("tgl_ScoreBoard_Source")->GetComponent<Engine::UI::Toggle>()->SetIsOn(false);
    Named("drop_ScoreBoard_Period")->GetComponent<Engine::UI::Dropdown>()->SetValue(2);
    ASSERT_TRUE(Answered([&] { return Sent("scores") == 2; }));
    std::vector<std::pair<std::string, std::string>> asked;
    for (auto& r : server->Requests())
        if (r.name == "scores") {
            // Either stays empty if the request lacks that parameter, so a left-out filter shows
            // up as a mismatch instead of being skipped.
            std::string period, source;
            for (auto& [k, v] : r.query) {
                if (k == "period") period = v;
                if (k == "source") source = v;
            }
            asked.emplace_back(period, source);
        }
    std::sort(asked.begin(), asked.end());  // the two may reach the server in either order
    using Asked = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(asked, (Asked{{"all_time", "my_friends"}, {"this_week", "all"}}));
}

TEST_F(PlayerScreensTest, OpeningNotificationsMarksNothingTheNewTabMarksAndAStaleAnswerIsDropped) {
    // The id is looked up by e-mail, so the test doesn't depend on the order in which the seed
    // players were created.
    int kite = server->UserIdByEmail("kite@example.test");
    RequestAs("hawk@example.test", "hawk-pass", kite);
    RequestAs("ion@example.test", "ion-pass", kite);
    RequestAs("jet@example.test", "jet-pass", kite);
    ASSERT_TRUE(SignIn("kite@example.test", "kite-pass").status.isSuccess);
    server->ClearRequests();

    // The flag passed to list and GetNotifications picks the tab: true is the list in
    // "tab_Notifications_2", which opens first, and false is the one for new notifications in
    // "tab_Notifications_1".
    auto* notes = Notes();
    social->ShowNotifications();
    ASSERT_TRUE(Answered([&] { return Loaded(notes->list(true)); }));
    Settle();
    EXPECT_TRUE(Shown("tab_Notifications_2"));
    EXPECT_FALSE(Shown("tab_Notifications_1"));
    // Simply opening the screen must leave the three notifications unread, or the new tab further
    // down would have nothing to show.
    EXPECT_EQ(Sent("mark-notifications"), 0);
    auto rows = Rows(notes->list(true));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf("txt_Notifications_Total"), "3");
    EXPECT_NE(TextUnder(rows[0], "txtNotification").find("wants to be your friend"), std::string::npos);
    // Stripes: the first and third rows go without shading, the second keeps it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Extensions::FindObject(rows[size_t(i)], "background")->activeSelf(), i == 1) << i;

    // Two quick taps: the first answer is stale when it comes and fills nothing.
    notes->GetNotifications(true);
    // Issued before the first answer is handled. If both answers filled the list, it would end
    // with six rows instead of three.
    notes->GetNotifications(true);
    ASSERT_TRUE(Answered([&] { return Loaded(notes->list(true)); }));
    Settle();
    EXPECT_EQ(Rows(notes->list(true)).size(), 3u);

    ASSERT_TRUE(EventSystem::ClickByName("btn_Notifications_New"));
    ASSERT_TRUE(Answered([&] { return Sent("mark-notifications") == 1; }));
    EXPECT_TRUE(Shown("tab_Notifications_1"));
    // Marking them read does not clear what is on screen: the three rows loaded before the mark
    // stay until the tab is loaded again.
    EXPECT_EQ(Rows(notes->list(false)).size(), 3u);
    // Read now: the new tab comes back empty.
    ASSERT_TRUE(EventSystem::ClickByName("btn_Notifications_New"));
    ASSERT_TRUE(Answered([&] { return Loaded(notes->list(false)); }));
    // Waits out the frame as well, so that the old rows are gone and the label and total have
    // their final state.
    Settle();
    EXPECT_TRUE(Rows(notes->list(false)).empty());
    EXPECT_TRUE(Extensions::FindObject(Named("tab_Notifications_1"), "lbl_NoData")->activeSelf());
    EXPECT_EQ(TextOf("txt_Notifications_Total"), "0");
}

// Fills the screen directly from a record without signing in, so the first part tests the mapping
// between fields and controls alone.
TEST_F(PlayerScreensTest, OwnProfileLeavesUnchosenFieldsOutAndThePickerAppliesTheTappedAvatar) {
    auto* screen = ui->CanvasUser();
    AuthResponse::User u;
    u.user_name = "Ace";
    u.email = "ace@example.test";
    u.birthday = "1850";  // no such option
    u.gender = "";
    screen->SetUserInfo(u);
    auto* birthday = Named("drop_User_Birthday")->GetComponent<Engine::UI::Dropdown>();
    auto* gender = Named("drop_User_Gender")->GetComponent<Engine::UI::Dropdown>();
    // An unknown year selects nothing, which is -1, whereas an empty gender selects entry 0. Both
    // have to come back as empty text, so that an unchosen field is not sent as a real value.
    EXPECT_EQ(birthday->value(), -1);
    EXPECT_EQ(gender->value(), 0);
    auto record = screen->EditRecord();
    EXPECT_EQ(record.birthday, "");
    EXPECT_EQ(record.gender, "");
    // Taken from the dropdown's own options, so the round trip uses a valid year whatever range
    // the list covers.
    u.birthday = birthday->options[3].text;
    u.gender = "female";
    screen->SetUserInfo(u);
    EXPECT_EQ(screen->EditRecord().birthday, u.birthday);
    EXPECT_EQ(screen->EditRecord().gender, "female");

    // The password check marks its input on the edit page; a guest has no edit button.
    ui->ShowCanvas(UI::SocialCanvas::Canvas::User, true);
    Seconds(1);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Edit"));
    // Five characters are one too few; the sixth, typed below, makes the password valid.
    Type("input_User_UserPassword", "abcde");
    EXPECT_FALSE(screen->validPassword);
    EXPECT_TRUE(Marked("input_User_UserPassword", false));
    Type("input_User_UserPassword", "abcdef");
    EXPECT_TRUE(screen->validPassword);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Back"));
    EXPECT_TRUE(Shown("User_Info"));
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Close"));
    Seconds(1);
    // Set while the screen is closed, because the guest state is looked at through the next
    // opening.
    social->isGuest = true;
    ui->ShowCanvas(UI::SocialCanvas::Canvas::User, true);
    Seconds(1);
    EXPECT_FALSE(Shown("btn_User_Edit"));
    EXPECT_TRUE(Shown("User_Info"));

    // The picker highlights the stored index, but confirming applies the last tapped tile.
    social->userAvatarIndex = 3;
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Avatar"));
    // One crop per avatar in the same order, so an index into one is valid for the other. The
    // fixed indices 3 and 5 used below rely on this and on there being at least six avatars.
    ASSERT_EQ(screen->avatarCrops.size(), ui->userAvatars.size());
    EXPECT_EQ(screen->avatarCrops[3]->color, UI::CanvasUser::colorSelected);
    EXPECT_EQ(screen->avatarCrops[0]->color, UI::CanvasUser::colorDefault);
    // The first "img_User_User" is the own picture on the information page, not a tile's.
    EXPECT_TRUE(Named("img_User_User")->transform()->IsChildOf(Named("User_Info")->transform()));
    int picked = -1;
    screen->onAvatarSelected.AddListener([&](int i) { picked = i; });
    // No tile has been tapped yet, so confirming applies avatar 0 even though tile 3 is
    // highlighted. The stored index stays at 3.
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_SelectAvatar"));
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(social->userPhoto, ui->userAvatars[0]);
    EXPECT_EQ(social->userAvatarIndex, 3);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_Avatar"));
    Settle();  // the last tiles go at the end of the frame
    ASSERT_TRUE(EventSystem::Click(screen->avatarCrops[5]->gameObject()));
    // The tap moves the highlight instead of adding a second one: tile 5 gets the selected colour
    // and tile 3 loses it.
    EXPECT_EQ(screen->avatarCrops[5]->color, UI::CanvasUser::colorSelected);
    EXPECT_EQ(screen->avatarCrops[3]->color, UI::CanvasUser::colorDefault);
    ASSERT_TRUE(EventSystem::ClickByName("btn_User_SelectAvatar"));
    EXPECT_EQ(picked, 5);
    // The search starts at the information page because the tiles in the picker use the same
    // object name.
    EXPECT_EQ(PictureUnder(Named("User_Info"), "img_User_User"), ui->userAvatars[5]);
    EXPECT_FALSE(Shown("User_Avatar"));
}

// Lookup is by name across the whole screen tree, so a second object with the same name elsewhere
// could be returned instead. Each case pins a name to the part it must be found under, with no
// screen opened first.
TEST_F(PlayerScreensTest, EachNameFindsTheIntendedControl) {
    struct Case {
        const char* name;
        const char* under;
    };
    for (Case c : {Case{"txt_User_Score", "User_Info"}, Case{"input_User_UserPassword", "User_Edit"},
                   Case{"scroll_User_PhotoContent", "User_Avatar"}, Case{"txt_Profile_UserName", "Canvas_Profile"},
                   Case{"input_Friends_FriendId", "tab_Friends_3"}, Case{"txt_Friends_TotalFriend", "tab_Friends_1"},
                   Case{"txt_Notifications_Total", "Canvas_Notifications"}, Case{"txt_ScoreBoard_Order", "Canvas_ScoreBoard"},
                   Case{"content_ScoreBoard", "scroll_ScoreBoard"}}) {
        auto* go = Named(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_TRUE(go->transform()->IsChildOf(Named(c.under)->transform())) << c.name;
    }
    // Each tab's list controls are its own.
    auto& friends = Friends()->friendsList();
    auto& requests = Friends()->requestsList();
    ASSERT_TRUE(friends.content && requests.content);
    // The tabs reuse names for their inner controls. If both lists had been bound to the first
    // match, they would share one content object and fill each other's rows.
    EXPECT_NE(friends.content.Get(), requests.content.Get());
    EXPECT_TRUE(requests.content->transform()->IsChildOf(Named("tab_Friends_2")->transform()));
    EXPECT_TRUE(Notes()->list(false).content->transform()->IsChildOf(Named("tab_Notifications_1")->transform()));
    EXPECT_TRUE(Notes()->list(true).empty->transform()->IsChildOf(Named("tab_Notifications_2")->transform()));
    // Names and messages from the service are plain text.
    for (const char* plain : {"txt_User_UserName", "txt_Profile_Name", "txt_Friends_UserId", "txt_ScoreBoard_Name"})
        EXPECT_FALSE(Named(plain)->GetComponent<Engine::UI::TextGraphic>()->richText()) << plain;
    EXPECT_EQ(Named("input_User_UserPassword")->GetComponent<Engine::UI::InputField>()->contentType,
              Engine::UI::InputField::ContentType::Password);
}

TEST_F(PlayerScreensTest, EachFlagHoldsOneLoadAndGivesItBackWhenReplacedOrGone) {
    auto* profile = ui->canvas_Profile->GetComponent<UI::CanvasProfile>();
    auto* image = Named("img_Profile_Country");
    // The component is fetched anew on each call, since it may not be on the image until a flag
    // has been set.
    auto holder = [&] { return image->GetComponent<UI::FlagImage>(); };
    // Polls until the holder's current load has this key. The null and validity checks come first,
    // because key may be read only from a live handle.
    auto shows = [&](const char* key) {
        return Answered([&] { return holder() && holder()->handle().IsValid() && holder()->handle().key() == key; });
    };
    profile->SetProfile("Riva Lane", "Rival", "female", "TR", nullptr);
    ASSERT_TRUE(shows("TR"));
    // A copy kept to watch the load: it turns invalid once the holder has given back the last
    // count, which is checked after the flag is replaced.
    auto first = holder()->handle();
    // A request's sender has no country: the default flag, and the last one's load goes back.
    profile->SetProfile("Nova", "Nova", "", "", nullptr);
    ASSERT_TRUE(shows("_Default"));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(image->GetComponent<Engine::UI::Image>()->sprite, holder()->handle().Result());
    // Two quick profiles: only the later flag stays, whichever load lands first.
    profile->SetProfile("A", "a", "", "DE", nullptr);
    // Started with no wait, so the DE load can still be under way when FR takes its place.
    profile->SetProfile("B", "b", "", "FR", nullptr);
    ASSERT_TRUE(shows("FR"));
    Settle();
    EXPECT_EQ(holder()->handle().key(), "FR");
    // This load adds one count itself, so a total of 1 means that nobody else holds DE. Had the
    // overtaken load kept its count, it would be 2. The probe is released below to leave nothing
    // held.
    auto probe = Engine::Assets::Addressables::LoadAssetAsync<Engine::UI::Sprite>("DE");
    EXPECT_EQ(probe.ReferenceCount(), 1);  // the overtaken load gave its count back
    Engine::Assets::Addressables::Release(probe);
    auto last = holder()->handle();
    Engine::Object::Destroy(ui->canvas_Profile.Get());
    // Destruction takes effect at the end of the frame, so the handle is checked only after that.
    Settle();
    EXPECT_FALSE(last.IsValid());
}

// Both functions are static and need neither a server nor a screen, so this is a plain test
// without the fixture.
TEST(ScoreBoardText, PlacesAndScoresAreGroupedInThrees) {
    struct Case {
        int value;
        const char* place;
        const char* score;
    };
    // Dots separate groups of three counted from the right: 999 has none and 1234567 becomes
    // "1.234.567". A place is the same text with one more dot at the end, so 1234 gives "1.234.".
    for (Case c : {Case{1, "1.", "1"}, Case{999, "999.", "999"}, Case{1234, "1.234.", "1.234"}, Case{1234567, "1.234.567.", "1.234.567"}}) {
        EXPECT_EQ(UI::CanvasScoreBoard::PositionText(c.value), c.place);
        EXPECT_EQ(UI::CanvasScoreBoard::ScoreText(c.value), c.score);
    }
}

} // namespace
