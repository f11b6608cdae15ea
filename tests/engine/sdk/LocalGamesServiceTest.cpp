/*
 * Exercises the local games service: sign-in, saved games, leaderboard and review flow. Answers
 * come through callbacks that run as frames are stepped, so the helpers make a call, drain the
 * frames and return what the callback delivered. Saved games need a signed-in user, and reading
 * one also needs it opened in the current run. They live in the temporary folder, which is why
 * they survive a new service object while sign-in and open state do not.
 */
#include "engine/sdk/LocalGamesService.h"

#include <gtest/gtest.h>

#include <memory>

#include "SdkTestSupport.h"

using namespace Engine::Sdk;

namespace {

class LocalGamesServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // Called again within a test, this acts as a restart: a new service over the same folder and
    // dispatcher.
    void Open() { games = std::make_unique<LocalGamesService>(tmp.path(), dispatcher); }
    void SignIn() {
        games->Initialize();
        frames.Drain();
        ASSERT_TRUE(games->IsInitialized());
    }
    // Calls through the service and waits for the answer.
    std::pair<std::string, std::vector<SavedGameMetadata>> List() {
        // An empty error means success, so the result starts as "no answer" to tell a callback
        // that never ran from one that succeeded. The helpers below do the same.
        std::pair<std::string, std::vector<SavedGameMetadata>> out{"no answer", {}};
        games->FetchAllSavedGames([&](const std::string& e, const std::vector<SavedGameMetadata>& g) { out = {e, g}; });
        // The callback writes to a local by reference, so it has to run before this function
        // returns.
        frames.Drain();
        return out;
    }
    std::pair<std::string, SavedGameMetadata> OpenGame(const std::string& name) {
        std::pair<std::string, SavedGameMetadata> out{"no answer", {}};
        games->OpenSavedGame(name, [&](const std::string& e, const SavedGameMetadata& m) { out = {e, m}; });
        frames.Drain();
        return out;
    }
    std::string Write(const SavedGameMetadata& g, const std::string& data) {
        std::string out = "no answer";
        games->WriteSavedGame(g, data, [&](const std::string& e, const SavedGameMetadata&) { out = e; });
        frames.Drain();
        return out;
    }
    std::pair<std::string, std::string> Read(const SavedGameMetadata& g) {
        std::pair<std::string, std::string> out{"no answer", ""};
        games->ReadSavedGame(g, [&](const std::string& e, const std::string& d) { out = {e, d}; });
        frames.Drain();
        return out;
    }

    // The service is declared last and so destroyed first, while the folder and dispatcher it was
    // given still exist.
    TestSdk::TempFolder tmp;
    SdkDispatcher dispatcher;
    TestSdk::Frames frames{dispatcher};
    std::unique_ptr<LocalGamesService> games;
};

} // namespace

TEST_F(LocalGamesServiceTest, SignInSucceedsAfterAMomentOrFailsWhenScripted) {
    int ok = 0, failed = 0;
    games->onUserLoginSucceeded += [&] { ++ok; };
    games->onUserLoginFailed += [&] { ++failed; };
    games->Initialize();
    games->Initialize();  // a second call while signing in changes nothing
    // Half the sign-in time is too short: no user yet, and an empty id.
    frames.Run(LocalGamesService::kSignInSeconds / 2);
    EXPECT_FALSE(games->IsInitialized());
    EXPECT_EQ(games->UserId(), "");
    frames.Drain();
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(games->IsInitialized());
    EXPECT_EQ(games->UserId(), "local-player");

    games->SignOut();
    games->script().signInSucceeds = false;
    games->Initialize();
    frames.Drain();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(games->IsInitialized());
}

TEST_F(LocalGamesServiceTest, SavedGameRoundTripSurvivesARestart) {
    SignIn();
    auto [firstError, none] = List();
    EXPECT_EQ(firstError, "");
    EXPECT_TRUE(none.empty());
    // Two seconds of slack allow for a saved time stamp coarser than the system clock.
    auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    auto [openError, game] = OpenGame("GameData");
    ASSERT_EQ(openError, "");
    EXPECT_TRUE(game.isOpen);
    EXPECT_EQ(Write(game, "{\"cash\":5}"), "");
    EXPECT_EQ(Read(game), (std::pair<std::string, std::string>{"", "{\"cash\":5}"}));

    Open();
    SignIn();
    auto [listError, listed] = List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "GameData");
    EXPECT_FALSE(listed[0].isOpen);
    EXPECT_GE(listed[0].lastModified, before);
    // Metadata from a listing is not enough to read with; the game must be opened again after the
    // restart.
    EXPECT_NE(Read(listed[0]).first, "");  // not open in this run yet
    auto reopened = OpenGame("GameData").second;
    EXPECT_EQ(Read(reopened).second, "{\"cash\":5}");

    std::string deleted = "no answer";
    games->DeleteSavedGame(reopened, [&](const std::string& e) { deleted = e; });
    frames.Drain();
    EXPECT_EQ(deleted, "");
    EXPECT_FALSE(games->IsOpen("GameData"));
    EXPECT_TRUE(List().second.empty());
}

TEST_F(LocalGamesServiceTest, ScriptedFailuresAndSignedOutCallsReportErrors) {
    EXPECT_EQ(List().first, "not signed in");
    EXPECT_EQ(OpenGame("GameData").first, "not signed in");
    SignIn();
    // A count, used up by attempts: two listings fail and the third works.
    games->script().listingFailures = 2;
    EXPECT_EQ(List().first, "saved games could not be listed");
    EXPECT_EQ(List().first, "saved games could not be listed");
    EXPECT_EQ(List().first, "");

    games->script().openError = "conflict";
    EXPECT_EQ(OpenGame("GameData").first, "conflict");
    // Unlike the listing count, this error has to be cleared by hand before the next open.
    games->script().openError.clear();
    auto game = OpenGame("GameData").second;
    games->script().readError = "disk on fire";
    EXPECT_EQ(Read(game), (std::pair<std::string, std::string>{"disk on fire", ""}));
    games->script().writeError = "quota";
    EXPECT_EQ(Write(game, "x"), "quota");
    // The signed-out call, the scripted conflict and the successful open are all recorded,
    // whatever their outcome.
    EXPECT_EQ(games->calls().Count("OpenSavedGame"), 3u);
}

TEST_F(LocalGamesServiceTest, LeaderboardKeepsTheBestScore) {
    // Starts as true so that false can only have come from the callback.
    bool posted = true;
    games->ReportScore("World Score", 10, [&](bool ok) { posted = ok; });
    frames.Drain();
    EXPECT_FALSE(posted);  // not signed in

    SignIn();
    games->ReportScore("World Score", 500);
    // The lower, later score must not replace the 500.
    games->ReportScore("World Score", 200);
    std::optional<LeaderboardEntry> entry;
    games->LoadPlayerEntry("World Score", [&](std::optional<LeaderboardEntry> e) { entry = e; });
    frames.Drain();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->score, 500);
    EXPECT_EQ(entry->rank, 1);

    // Filled first, so that an empty result proves the callback ran and found no entry for that
    // board.
    entry = LeaderboardEntry{};
    games->LoadPlayerEntry("Other", [&](std::optional<LeaderboardEntry> e) { entry = e; });
    frames.Drain();
    EXPECT_FALSE(entry);
}

TEST_F(LocalGamesServiceTest, ReviewFlowNeedsARequestFirst) {
    std::vector<ReviewErrorCode> got;
    auto note = [&](ReviewErrorCode c) { got.push_back(c); };
    // Nothing was requested yet, so this launch fails. The one after the request succeeds, even
    // though the request's own answer has not been delivered at that point.
    games->LaunchReviewFlow(note);
    games->RequestReviewFlow(note);
    games->LaunchReviewFlow(note);
    frames.Drain();  // outcomes are read when the answer is due
    // Changed only after the drain; set earlier, it would also have decided the first request's
    // answer.
    games->script().requestReview = ReviewErrorCode::PlayStoreNotFound;
    games->RequestReviewFlow(note);
    frames.Drain();
    EXPECT_EQ(got, (std::vector<ReviewErrorCode>{ReviewErrorCode::ErrorLaunchingFlow, ReviewErrorCode::NoError,
                                                 ReviewErrorCode::NoError, ReviewErrorCode::PlayStoreNotFound}));
    EXPECT_STREQ(ReviewErrorCodeName(got[3]), "PlayStoreNotFound");
}
