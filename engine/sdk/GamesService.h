#pragma once
// The phone's games service: sign-in, saved games, leaderboards and the store's review prompt.
// Every answer arrives on the main thread, in a later frame than the call.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine::Sdk {

struct SavedGameMetadata {
    std::string name;
    std::chrono::system_clock::time_point lastModified;
    bool isOpen = false;
};

struct LeaderboardEntry {
    std::string leaderboardId;
    long long rank = 0;
    long long score = 0;
    std::string playerName;
};

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
const char* ReviewErrorCodeName(ReviewErrorCode code);

class IGamesService {
public:
    virtual ~IGamesService() = default;

    Event<> onUserLoginSucceeded;
    Event<> onUserLoginFailed;

    // Starts the sign-in; the outcome is one of the two events.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string UserId() const = 0;  // empty until signed in
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;

    // Saved games. An empty error text is success.
    using ListCallback = std::function<void(const std::string& error, const std::vector<SavedGameMetadata>& games)>;
    using GameCallback = std::function<void(const std::string& error, const SavedGameMetadata& game)>;
    using ReadCallback = std::function<void(const std::string& error, const std::string& data)>;
    using DoneCallback = std::function<void(const std::string& error)>;
    virtual void FetchAllSavedGames(ListCallback done) = 0;
    // Opens by name, making an empty one when missing; conflicts resolve to the newest copy.
    virtual void OpenSavedGame(const std::string& name, GameCallback done) = 0;
    virtual bool IsOpen(const std::string& name) const = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) = 0;
    virtual void WriteSavedGame(const SavedGameMetadata& game, std::string data, GameCallback done) = 0;
    virtual void DeleteSavedGame(const SavedGameMetadata& game, DoneCallback done) = 0;

    // Leaderboards keep each player's best score.
    virtual void ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> done = nullptr) = 0;
    virtual void LoadPlayerEntry(const std::string& leaderboard,
                                 std::function<void(std::optional<LeaderboardEntry>)> done) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboard) = 0;
    virtual void ShowAchievementsUI() = 0;

    // The store's in-app review: ask for a flow, then launch it.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(ReviewErrorCode)> done) = 0;
};

} // namespace Engine::Sdk
