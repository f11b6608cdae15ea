// The client against the local account server over real TLS on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "SocialFixture.h"
#include "content/social/SocialOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/Uri.h"
#include "engine/ui/TextGraphic.h"
#include "social/Panels/PlayerCustomData.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"
#include "tools/account-server/AccountServer.h"

using namespace Varnu::SocialApi;

namespace {

// The shared screens fixture: the facade with its canvas, and one-call helpers.
class ScenarioTest : public SocialTest::ScreensTest {
protected:
    // Registers through the facade and waits for the callback. On success the new account is the
    // signed-in one, which is why tests read social->user straight afterwards and must sign out
    // before using another account.
    AuthResponse RegisterNew(const std::string& email, const std::string& name, const std::string& password) {
        Items::User u;
        u.email = email;
        u.username = name;
        u.password = password;
        return Await<AuthResponse>([&](auto cb) { social->Register(u, cb); });
    }
};

// Shared by the tests in this process, so two calls with the same stem still give different names.
int counter = 0;
// The process id separates runs. The x keeps the two numbers apart: without it, counter 1 with pid
// 23 and counter 12 with pid 3 would both end in 123.
std::string Unique(const std::string& stem) { return stem + std::to_string(++counter) + "x" + std::to_string(::getpid()); }

TEST_F(ScenarioTest, GuestThenRegisterLogoutLoginAndUserInfo) {
    // No token is stored yet, so Login without credentials creates a guest session: authenticated,
    // but not a completed registration.
    auto guest = Await<AuthResponse>([&](auto cb) { social->Login(cb); });
    ASSERT_TRUE(guest.status.isSuccess) << guest.status.messageDeveloper;
    EXPECT_TRUE(social->isAuthenticated);
    EXPECT_TRUE(social->isGuest);
    EXPECT_FALSE(social->IsRegisterCompleted());

    std::string email = Unique("ada") + "@example.test", name = Unique("Ada");
    // Registers while the guest session is still open, with no sign-out in between.
    auto reg = RegisterNew(email, name, "pw-123456");
    ASSERT_TRUE(reg.status.isSuccess) << reg.status.messageUI;
    EXPECT_EQ(social->user.email, email);
    EXPECT_TRUE(social->IsRegisterCompleted());

    Seconds(5);  // the guest login's banner has come and gone
    SignOut();
    EXPECT_FALSE(social->isAuthenticated);
    EXPECT_FALSE(Engine::PlayerPrefs::Store().HasSecureKey("social_access_token"));
    // Logout removes the token but keeps the last account record, which a later failed login can
    // still show.
    EXPECT_TRUE(Engine::PlayerPrefs::Store().HasSecureKey("social_userJson"));

    auto login = SignIn(email, "pw-123456");
    ASSERT_TRUE(login.status.isSuccess);
    EXPECT_FALSE(social->isGuest);
    EXPECT_EQ(login.user.user_name, name);

    // The welcome banner follows a second after the callback and goes three seconds later.
    auto welcome = social->socialUI->canvas_Welcome;
    ASSERT_TRUE(welcome);
    // Await returns as soon as the callback has run, so the banner must still be hidden at this
    // moment.
    EXPECT_FALSE(welcome->activeSelf());
    // The two steps bracket the one-second delay: at 0.9 s the banner is hidden, at 1.1 s it is
    // shown.
    Seconds(0.9f);
    EXPECT_FALSE(welcome->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(welcome->activeSelf());
    EXPECT_EQ(social->socialUI->txt_WelcomeUserName->text(), name);
    // Now 4.1 s after the callback, just past the three seconds the banner stays up; the next wait
    // leaves time for the fade.
    Seconds(3.0f);
    Seconds(1.0f);  // the fade-out
    EXPECT_FALSE(welcome->activeSelf());

    // Sends no credentials: the server finds the account by the stored token.
    auto info = Await<AuthResponse>([&](auto cb) { social->UserInfo(cb); });
    ASSERT_TRUE(info.status.isSuccess);
    EXPECT_EQ(info.user.email, email);

    // Signed in fully, another login is refused at once and says why.
    auto again = SignIn(email, "pw-123456");
    EXPECT_FALSE(again.status.isSuccess);
    EXPECT_EQ(again.status.messageUI, "You are already signed in.");
}

TEST_F(ScenarioTest, WrongPasswordKeepsTheLastAccountShownButNotSignedIn) {
    std::string email = Unique("bo") + "@example.test";
    ASSERT_TRUE(RegisterNew(email, Unique("Bo"), "right-one").status.isSuccess);
    SignOut();
    auto bad = SignIn(email, "wrong-one");
    EXPECT_FALSE(bad.status.isSuccess);
    EXPECT_EQ(bad.status.messageUI, "Wrong e-mail or password.");
    // The login failed, yet the response still carries the last account, whose record survived the
    // logout. A filled user is therefore no proof of a session; isAuthenticated is.
    EXPECT_EQ(bad.user.email, email);
    EXPECT_FALSE(social->isAuthenticated);
    // Two seconds go beyond the one-second delay after which a successful login would show its
    // banner.
    Seconds(2);
    EXPECT_FALSE(social->socialUI->canvas_Welcome->activeSelf());
}

TEST_F(ScenarioTest, StoredTokenResumesTheSessionAndAnExpiredOneFallsBackToGuest) {
    std::string email = Unique("cy") + "@example.test";
    ASSERT_TRUE(RegisterNew(email, Unique("Cy"), "pw-cy-123").status.isSuccess);
    // Taken now, because the user record is cleared below to imitate a fresh start.
    int id = social->user.user_id;
    // A new run: the facade starts signed out with the stored token.
    social->isAuthenticated = false;
    // With the record emptied, the matching id below can only have been filled in by the resumed
    // login.
    social->user = {};
    int raised = 0;
    VarnuSocial::OnLoginSuccess([&] { ++raised; });
    auto resumed = Await<AuthResponse>([&](auto cb) { social->Login(cb); });
    ASSERT_TRUE(resumed.status.isSuccess);
    EXPECT_EQ(social->user.user_id, id);
    EXPECT_FALSE(social->isGuest);
    // Checked before the fallback login, which could raise the event again.
    EXPECT_EQ(raised, 1);

    social->isAuthenticated = false;
    // Moves the server clock 30 days (2,592,000 seconds) ahead, so the stored token has expired
    // when it is presented. The client clock is untouched, so it is the server that refuses the
    // token.
    server->SetClockOffset(30 * 24 * 3600.0);
    auto fallback = Await<AuthResponse>([&](auto cb) { social->Login(cb); });
    // Set back before the assertions, because a failing ASSERT returns from the test at once and
    // would skip it.
    server->SetClockOffset(0);
    ASSERT_TRUE(fallback.status.isSuccess);
    // Falling back counts as a successful login, so status alone does not tell whether the old
    // account came back; isGuest and the changed user id do.
    EXPECT_TRUE(social->isGuest);
    EXPECT_NE(social->user.user_id, id);
}

TEST_F(ScenarioTest, FriendRequestSentAndAcceptedRefreshesTheCache) {
    std::string a = Unique("fa") + "@example.test", b = Unique("fb") + "@example.test";
    // The receiver registers first because a friendship request is addressed by user id, which
    // exists only once the account does.
    ASSERT_TRUE(RegisterNew(b, Unique("Fb"), "pw-fb-123").status.isSuccess);
    // Must be read before signing out, since the next registration replaces social->user.
    int idB = social->user.user_id;
    SignOut();
    ASSERT_TRUE(RegisterNew(a, Unique("Fa"), "pw-fa-123").status.isSuccess);
    int idA = social->user.user_id;
    auto sent = Await<StatusResponse>([&](auto cb) { social->SendFriendshipRequest(Friendship::RequestType::Send, idB, cb); });
    ASSERT_TRUE(sent.isSuccess) << sent.messageUI;
    SignOut();

    ASSERT_TRUE(SignIn(b, "pw-fb-123").status.isSuccess);
    auto open = Await<FriendshipResponse>([&](auto cb) { social->GetFriendshipRequests(Friendship::FriendshipType::to_me, false, cb); });
    ASSERT_TRUE(open.friendshipRequests);
    ASSERT_EQ(open.friendshipRequests->size(), 1u);
    EXPECT_EQ((*open.friendshipRequests)[0].user_from.user_id, idA);
    // Accepting names the user who sent the request, idA, not an id of the request itself.
    auto accepted = Await<StatusResponse>([&](auto cb) { social->SendFriendshipRequest(Friendship::RequestType::Accept, idA, cb); });
    ASSERT_TRUE(accepted.isSuccess);

    int cacheEvents = 0;
    // Added just before GetMyFriends, so the count of 1 belongs to that call and not to earlier
    // traffic.
    social->onFriendsCache.AddListener([&] { ++cacheEvents; });
    auto friends = Await<MyFriendsResponse>([&](auto cb) { social->GetMyFriends(cb); });
    ASSERT_TRUE(friends.friends);
    EXPECT_EQ(friends.total_count, 1);
    ASSERT_EQ(social->myFriends.size(), 1u);
    EXPECT_EQ(social->myFriends[0].user_id, idA);
    EXPECT_EQ(cacheEvents, 1);
    // The refreshed cache is also saved, as JSON text with the list under "Items".
    EXPECT_NE(Engine::PlayerPrefs::Store().GetSecureString("social_friends").find("\"Items\""), std::string::npos);

    // Notifications: A hears of the acceptance; marking clears the unseen list.
    SignOut();
    ASSERT_TRUE(SignIn(a, "pw-fa-123").status.isSuccess);
    // Passing false asks for unseen notifications, true for seen ones as well.
    auto fresh = Await<NotificationResponse>([&](auto cb) { social->GetNotifications(false, cb); });
    ASSERT_TRUE(fresh.notifications);
    ASSERT_EQ(fresh.notifications->size(), 1u);
    EXPECT_EQ((*fresh.notifications)[0].user_from.user_id, idB);
    ASSERT_TRUE(Await<StatusResponse>([&](auto cb) { social->MarkNotifications(cb); }).isSuccess);
    auto after = Await<NotificationResponse>([&](auto cb) { social->GetNotifications(false, cb); });
    ASSERT_TRUE(after.notifications);
    EXPECT_TRUE(after.notifications->empty());
    // Marking changes what counts as unseen but deletes nothing: the same notification is still in
    // the full list.
    auto all = Await<NotificationResponse>([&](auto cb) { social->GetNotifications(true, cb); });
    EXPECT_EQ(all.notifications->size(), 1u);
}

TEST_F(ScenarioTest, GameStatusKeepsObjectAndStringDocuments) {
    ASSERT_TRUE(RegisterNew(Unique("gs") + "@example.test", Unique("Gs"), "pw-gs-123").status.isSuccess);
    auto saved = Await<GameStatusResponse>([&](auto cb) { social->SaveGameStatusFast(5, 1500, R"({"Health":3})", cb); });
    ASSERT_TRUE(saved.status.isSuccess) << saved.status.messageUI;
    // The reply to a save brings back no record, so a caller that needs the stored values has to
    // read them with GetGameStatus.
    EXPECT_FALSE(saved.userData);
    auto read = Await<GameStatusResponse>([&](auto cb) { social->GetGameStatus(cb); });
    ASSERT_TRUE(read.userData);
    EXPECT_EQ(read.userData->level, 5);
    EXPECT_EQ(read.userData->balance, 1500);
    // The document comes back as the same text that was saved, although it travels inside another
    // JSON object.
    EXPECT_EQ(read.userData->data, R"({"Health":3})");
    EXPECT_EQ(read.GetCustomData<PlayerCustomData>().Health, 3);
    // A service that keeps the document as a string answers it as one.
    server->ScriptNext(R"({"status":true,"data":{"level":5,"balance":1500,"data":"{\"Health\":3}","updated_at":""}})");
    auto asText = Await<GameStatusResponse>([&](auto cb) { social->GetGameStatus(cb); });
    ASSERT_TRUE(asText.userData);
    EXPECT_EQ(asText.GetCustomData<PlayerCustomData>().Health, 3);
}

// Account replies are capped at 1 MiB: a larger one fails as a network error, never parsed.
TEST_F(ScenarioTest, AReplyOverTheCapFailsUnread) {
    ASSERT_TRUE(RegisterNew(Unique("big") + "@example.test", Unique("Big"), "pw-big-123").status.isSuccess);
    // The filler alone is as long as the cap, so the JSON around it pushes the body just over. The
    // body is well formed, so its size is the only reason to fail.
    server->ScriptNext(R"({"status":true,"data":{"level":5,"balance":1,"data":")" + std::string(SocialBase::MaxReplyBytes, 'x') +
                       R"(","updated_at":""}})");
    auto big = Await<GameStatusResponse>([&](auto cb) { social->GetGameStatus(cb); });
    EXPECT_FALSE(big.status.isSuccess);
    EXPECT_FALSE(big.userData);
    // The developer message has to name the size limit; a parse error here would mean that the
    // body had been read.
    EXPECT_NE(big.status.messageDeveloper.find("body larger than"), std::string::npos) << big.status.messageDeveloper;
    // The next request is answered as usual.
    EXPECT_TRUE(Await<GameStatusResponse>([&](auto cb) { social->GetGameStatus(cb); }).status.isSuccess);
}

TEST_F(ScenarioTest, BoardsScoresPositionAndSendingAScore) {
    ASSERT_TRUE(RegisterNew(Unique("sc") + "@example.test", Unique("Sc"), "pw-sc-123").status.isSuccess);
    auto boards = Await<ScoreBoardResponse>([&](auto cb) { social->GetScoreBoards(cb, ScoreBoardOrder::name); });
    ASSERT_TRUE(boards.scoreBoards);
    ASSERT_FALSE(boards.scoreBoards->empty());
    EXPECT_EQ((*boards.scoreBoards)[0].code, "world");

    // The board code is empty, yet the score shows up on "world" below. 99500 must beat the scores
    // already on that board, or the first place expected below is lost.
    ASSERT_TRUE(Await<StatusResponse>([&](auto cb) { social->SendScore(99500, "", cb); }).isSuccess);
    auto top = Await<ScoreResponse>([&](auto cb) { social->GetScores("world", cb, ScorePeriod::all_time, ScoreSource::all, ""); });
    ASSERT_TRUE(top.scores);
    // The new score has to appear in a list of 20, so the board needs at least 19 other entries
    // from the server.
    EXPECT_EQ(top.scores->size(), 20u);
    EXPECT_EQ((*top.scores)[0].user.user_id, social->user.user_id);
    // Asks for the player's place by a separate request, which must agree with the top entry of
    // the list.
    auto pos = Await<ScorePositionResponse>([&](auto cb) { social->GetScorePosition("world", cb, ScoreSource::all, ""); });
    ASSERT_TRUE(pos.all_time);
    EXPECT_EQ(pos.all_time->position, 1);
    EXPECT_EQ(pos.all_time->score, 99500);
}

TEST_F(ScenarioTest, StalledScoresFailAfterFiveSeconds) {
    ASSERT_TRUE(RegisterNew(Unique("st") + "@example.test", Unique("St"), "pw-st-123").status.isSuccess);
    // Set after the registration, because it stalls the next request and that has to be GetScores.
    server->StallNext(8);
    // Real time is measured, since the time-out runs against a real connection and not against
    // game time.
    auto start = std::chrono::steady_clock::now();
    auto r = Await<ScoreResponse>([&](auto cb) { social->GetScores("world", cb, ScorePeriod::today, ScoreSource::all, ""); });
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.status.isSuccess);
    // A time-out is reported like other transport failures: the same text for developer and user.
    EXPECT_TRUE(r.status.messageDeveloper == r.status.messageUI && !r.status.messageUI.empty());
    EXPECT_GE(took, 4.5);
    // The upper bound lies below the 8-second stall, so a client that simply waited for the late
    // answer would fail.
    EXPECT_LT(took, 7.5);
}

TEST_F(ScenarioTest, StalledLogoutDropsItsOverlayAtTheDefaultTimeOut) {
    ASSERT_TRUE(RegisterNew(Unique("lo") + "@example.test", Unique("Lo"), "pw-lo-123").status.isSuccess);
    // Shortened after registration, so that the registration keeps its usual allowance. At 1.5 s
    // it expires well inside the 6-second stall.
    Engine::Net::WebClient::Main().SetDefaultTimeout(1.5);
    server->StallNext(6);
    auto loading = social->socialUI->canvas_Loading;
    std::optional<StatusResponse> got;
    // Called directly instead of through SignOut, because the overlay must be observed while the
    // request is still pending.
    social->LogOut([&](const StatusResponse& s) { got = s; });
    EXPECT_TRUE(loading->activeSelf());
    FramesUntil([&] { return got.has_value(); });
    // The client is shared by the whole process, so the default is restored before an ASSERT can
    // leave the test.
    Engine::Net::WebClient::Main().SetDefaultTimeout(Engine::Net::WebClient::kDefaultTimeoutSeconds);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->isSuccess);
    // Leaves a second for the overlay to disappear once the callback has run.
    Seconds(1.0f);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(ScenarioTest, ServerRefusesTamperedAndStaleRequests) {
    ASSERT_TRUE(RegisterNew(Unique("rf") + "@example.test", Unique("Rf"), "pw-rf-123").status.isSuccess);
    // Kept for the last step, because logout removes it from the store.
    std::string token = Engine::PlayerPrefs::Store().GetSecureString("social_access_token");
    std::string base = "https://" + server->Host() + "/api/social-api/v1/json/tur/";
    // Sends a finished URL past the facade, so that it can be altered after signing. It blocks
    // until the reply is in, and the reply is judged in the usual way.
    auto send = [&](const std::string& url) {
        auto r = Engine::Net::WebClient::Main().SendBlocking(Engine::Net::WebRequest::Get(url, 5));
        return SocialBase::GetStatusResponse(r);
    };
    Values values = {{"limit", "1000"}};
    std::string good = SocialBase::CreateUrl("countries", SocialBase::HTTPMethod::GET, true, false, &values);
    // CreateUrl has added the shared fields to values, so this loop appends those as well as
    // limit, just as a normal GET does.
    for (auto& [k, v] : values) good += "&" + k + "=" + Engine::Net::Uri::Escape(v);
    ASSERT_TRUE(send(good).isSuccess);
    // A replay passes while its token lives.
    EXPECT_TRUE(send(good).isSuccess);

    std::string denied = SocialBase::StatusMessage("access_denied");
    struct Case {
        const char* name;
        std::string url;
        std::string developer;
    };
    std::string changed = good;
    // Ten characters, the length of "limit=1000", are swapped while the signature stays as
    // computed for 1000.
    changed.replace(changed.rfind("limit=1000"), 10, "limit=999");
    std::string added = good + "&extra=1";
    // Cuts out the 11 characters of "&limit=1000" and keeps what stands before and after them.
    std::string removed = good.substr(0, good.rfind("&limit=1000")) + good.substr(good.rfind("&limit=1000") + 11);
    // Two different values for one name are refused as invalid_value, not as a bad signature.
    // Repeats as such are allowed: a normal GET carries client_id twice with equal values.
    std::string duplicate = good + "&limit=5";
    std::vector<Case> cases = {{"changed value", changed, denied},
                               {"added parameter", added, denied},
                               {"removed parameter", removed, denied},
                               {"differing duplicates", duplicate, SocialBase::StatusMessage("invalid_value")}};
    // Same host, client id and game code with another secret, so the digest is the one thing that
    // can be wrong.
    Settings wrong = SocialTest::SettingsFor(server->Host(), "roadvex-dev", "not-the-secret", "roadvex");
    Settings::SetOverride(wrong);
    // A fresh table, because values already holds the shared fields from the first CreateUrl call.
    Values v2 = {{"limit", "1000"}};
    std::string badSecret = SocialBase::CreateUrl("countries", SocialBase::HTTPMethod::GET, true, false, &v2) + "&limit=1000";
    cases.push_back({"wrong secret", badSecret, denied});
    // The signature was made when CreateUrl ran, so the right settings can return before the URL
    // is sent, and the facade calls below need them.
    Settings::SetOverride(SocialTest::SettingsFor(server->Host(), "roadvex-dev", "local-development-secret", "roadvex"));
    for (auto& c : cases) {
        auto s = send(c.url);
        EXPECT_FALSE(s.isSuccess) << c.name;
        EXPECT_EQ(s.messageDeveloper, c.developer) << c.name;
    }
    // access_denied can have other causes; the server's own message confirms that the signature
    // was the reason here.
    EXPECT_EQ(send(badSecret).messageUI, "Invalid signature.");

    // After logout the same token no longer opens the account.
    SignOut();
    // Puts the token back by hand after logout. A refusal now shows that the server ended the
    // session too, not just that the client forgot its token.
    Engine::PlayerPrefs::Store().SetSecureString("social_access_token", token);
    auto stale = Await<AuthResponse>([&](auto cb) { social->UserInfo(cb); });
    EXPECT_FALSE(stale.status.isSuccess);
    EXPECT_EQ(stale.status.messageDeveloper, SocialBase::StatusMessage("auth_required"));
}

TEST_F(ScenarioTest, NoSecretReachesTheLogOrTheSavedRecords) {
    // Created before the first request, so that registration and login are covered by the search
    // at the end.
    Engine::LogCapture log;
    std::string email = Unique("sec") + "@example.test";
    const std::string password = "Pa55-word-xyz";
    ASSERT_TRUE(RegisterNew(email, Unique("Sec"), password).status.isSuccess);
    // Read before signing out, which erases it. The second login's token is collected too, so both
    // sessions are searched for.
    std::string token1 = Engine::PlayerPrefs::Store().GetSecureString("social_access_token");
    SignOut();
    ASSERT_TRUE(SignIn(email, password).status.isSuccess);
    std::string token2 = Engine::PlayerPrefs::Store().GetSecureString("social_access_token");

    ASSERT_TRUE(Await<StatusResponse>([&](auto cb) { social->SendVerifyMail(cb); }).isSuccess);
    // Takes the code from the server in place of a mailbox.
    std::string verifyCode = server->LastMailedCode(email);
    ASSERT_TRUE(Await<StatusResponse>([&](auto cb) { social->VerifyEmail(verifyCode, cb); }).isSuccess);
    // Verifying updates the user record held by the facade, without another UserInfo call.
    EXPECT_TRUE(social->user.email_is_verified);

    // Only the first name is filled in; the other fields keep their defaults.
    Items::User edit;
    edit.firstName = "Edited";
    ASSERT_TRUE(Await<AuthResponse>([&](auto cb) { social->Edit(edit, cb); }).status.isSuccess);
    EXPECT_EQ(social->user.first_name, "Edited");

    SignOut();
    // The reset starts signed out: the e-mail address asks for a code, and that code with the new
    // password given twice completes it.
    ASSERT_TRUE(Await<StatusResponse>([&](auto cb) { social->ResetPassword1(email, cb); }).isSuccess);
    std::string resetCode = server->LastMailedCode(email);
    const std::string newPassword = "N3w-pass-word";
    auto reset = Await<AuthResponse>([&](auto cb) { social->ResetPassword2(email, resetCode, newPassword, newPassword, cb); });
    ASSERT_TRUE(reset.status.isSuccess);
    // A mailed code works once.
    SignOut();
    auto reused = Await<AuthResponse>([&](auto cb) { social->ResetPassword2(email, resetCode, "x", "x", cb); });
    EXPECT_FALSE(reused.status.isSuccess);

    std::string token3 = Engine::PlayerPrefs::Store().GetSecureString("social_access_token");
    // Passwords, session tokens, mailed codes and the signing secret are each searched for, and a
    // failure prints which one was found.
    for (auto& secret : {password, newPassword, token1, token2, verifyCode, resetCode, std::string("local-development-secret")})
        EXPECT_FALSE(log.Contains(secret)) << "leaked: " << secret;
    // A signed URL also contains the access token, so finding this name would show that request
    // URLs are being logged.
    EXPECT_FALSE(log.Contains("client_signature="));
    // Saved things hold no password.
    Engine::PlayerPrefs::Save();
    // The save above must come first, since only what has reached the disk can be found here.
    // Directories are skipped and files are read as raw bytes, whatever their format.
    for (auto& entry : std::filesystem::recursive_directory_iterator(data_->Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(newPassword), std::string::npos) << entry.path();
    }
    // A byte search finds only text stored plainly, so the account record is also read back
    // through the store and checked for a password member.
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetSecureString("social_userJson").find("password"), std::string::npos);
}

} // namespace
