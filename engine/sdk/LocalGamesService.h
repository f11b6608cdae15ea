/*
 * Holds the state behind the games service interface: the sign-in flags, the opened saved games,
 * the review permission and two stores. The inline questions answer straight from that state,
 * while calls that take a callback answer through Later. Tests steer results through script() and
 * check what was asked through calls().
 */
#pragma once
// The games service on this desktop: the player is signed in, saved games are files in the data
// folder, the leaderboard is the player's own best score. Failures are scriptable for tests.
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/sdk/GamesService.h"
#include "engine/sdk/LocalStore.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalGamesService : public IGamesService {
public:
    // How long a sign-in takes; other steps use Later's default delay of 0.
    static constexpr double kSignInSeconds = 0.25;
    static constexpr const char* kLeaderboardFile = "leaderboards";

    // Read when a queued step runs, so a change made after the call still counts. The listing
    // counter runs down by itself, whereas the error texts and review codes stay in force until
    // changed.
    struct Script {
        bool signInSucceeds = true;
        int listingFailures = 0;  // the next N listings fail
        std::string listingError = "saved games could not be listed";
        std::string openError;    // not empty: opening fails with it
        std::string readError;    // not empty: reading fails with it
        std::string writeError;   // not empty: writing fails with it
        ReviewErrorCode requestReview = ReviewErrorCode::NoError;
        ReviewErrorCode launchReview = ReviewErrorCode::NoError;
        std::string userId = "local-player";
        std::string userName = "Player";
    };

    explicit LocalGamesService(std::filesystem::path folder, SdkDispatcher& dispatcher = SdkDispatcher::Main());

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }

    void Initialize() override;
    // Turns true once the sign-in step has succeeded, not as soon as Initialize returns.
    bool IsInitialized() const override { return signedIn_; }
    std::string UserId() const override { return signedIn_ ? script_.userId : std::string(); }
    std::string UserName() const override { return signedIn_ ? script_.userName : std::string(); }
    void SignOut() override;

    void FetchAllSavedGames(ListCallback done) override;
    void OpenSavedGame(const std::string& name, GameCallback done) override;
    // Tells whether the game was opened in this sign-in, not whether its file exists.
    bool IsOpen(const std::string& name) const override { return open_.count(name) > 0; }
    void ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) override;
    void WriteSavedGame(const SavedGameMetadata& game, std::string data, GameCallback done) override;
    void DeleteSavedGame(const SavedGameMetadata& game, DoneCallback done) override;

    void ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> done = nullptr) override;
    void LoadPlayerEntry(const std::string& leaderboard, std::function<void(std::optional<LeaderboardEntry>)> done) override;
    void ShowLeaderboardUI(const std::string& leaderboard) override;
    void ShowAchievementsUI() override;

    void RequestReviewFlow(std::function<void(ReviewErrorCode)> done) override;
    void LaunchReviewFlow(std::function<void(ReviewErrorCode)> done) override;

private:
    SavedGameMetadata Metadata(const std::string& name) const;
    std::string Refusal(const SavedGameMetadata& game) const;
    std::map<std::string, long long> LoadScores() const;
    // Passes life_ along with each step, tying queued work to this object.
    void Later(std::function<void()> action, double delay = 0) { dispatcher_.Post(life_, std::move(action), delay); }

    LocalStore saves_;
    LocalStore boards_;
    // Held by reference, so the dispatcher has to outlive this object.
    SdkDispatcher& dispatcher_;
    Script script_;
    SdkCallLog calls_;
    bool signedIn_ = false;
    // True from Initialize until its posted answer; it stops a second sign-in from being queued
    // meanwhile.
    bool signingIn_ = false;
    // Set by a successful review request and cleared by the next launch.
    bool reviewRequested_ = false;
    std::set<std::string> open_;
    // Only the ownership of this pointer matters; the number in it is not read.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
