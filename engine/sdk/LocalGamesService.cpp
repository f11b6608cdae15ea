/*
 * Imitates a games service with sign-in, saved games, scores and a review prompt. Calls are
 * recorded at once, but the work runs in a step posted through Later, and that step checks the
 * sign-in state, so signing out in between refuses saved-game and score requests already queued. A
 * saved game has to be opened after sign-in before it can be read, written or deleted; open_ holds
 * the names that were. Errors travel as text, where an empty string means success. A review launch
 * needs a successful review request before it.
 */
#include "engine/sdk/LocalGamesService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Engine::Sdk {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "NoError";
}

// Saved games get a subfolder, which keeps the leaderboard file out of the names
// FetchAllSavedGames lists.
LocalGamesService::LocalGamesService(std::filesystem::path folder, SdkDispatcher& dispatcher)
    : saves_(folder / "saved-games"), boards_(folder), dispatcher_(dispatcher) {}

void LocalGamesService::Initialize() {
    calls_.Record("Initialize");
    // A call while signed in or still waiting raises no further event.
    if (signedIn_ || signingIn_) return;
    signingIn_ = true;
    Later([this] {
        // Cleared before the events, so a failure handler can call Initialize again.
        signingIn_ = false;
        if (script_.signInSucceeds) {
            signedIn_ = true;
            onUserLoginSucceeded.Invoke();
        } else {
            onUserLoginFailed.Invoke();
        }
    }, kSignInSeconds);
}

void LocalGamesService::SignOut() {
    calls_.Record("SignOut");
    signedIn_ = false;
    // Opened games do not survive a sign-out; each must be opened again after the next sign-in.
    // The files stay.
    open_.clear();
}

// Built from the store and open_, never from metadata a caller holds. A save without a
// modification time gets the clock's epoch.
SavedGameMetadata LocalGamesService::Metadata(const std::string& name) const {
    SavedGameMetadata m;
    m.name = name;
    m.lastModified = saves_.Modified(name).value_or(std::chrono::system_clock::time_point{});
    m.isOpen = IsOpen(name);
    return m;
}

// Returns the reason a request must be refused, or an empty string to let it through. The isOpen
// flag in the caller's metadata is ignored, since it may be out of date; open_ decides.
std::string LocalGamesService::Refusal(const SavedGameMetadata& game) const {
    if (!signedIn_) return "not signed in";
    if (!IsOpen(game.name)) return "saved game '" + game.name + "' is not open";
    return {};
}

void LocalGamesService::FetchAllSavedGames(ListCallback done) {
    calls_.Record("FetchAllSavedGames");
    Later([this, done] {
        std::vector<SavedGameMetadata> games;
        std::string error;
        if (!signedIn_) {
            error = "not signed in";
        } else if (script_.listingFailures > 0) {
            // Spent only while signed in. With listingFailures at 1, the first signed-in listing
            // fails and the next one returns the games.
            --script_.listingFailures;
            error = script_.listingError;
        } else {
            for (auto& name : saves_.Names()) games.push_back(Metadata(name));
        }
        if (done) done(error, games);
    });
}

void LocalGamesService::OpenSavedGame(const std::string& name, GameCallback done) {
    calls_.Record("OpenSavedGame(" + name + ")");
    Later([this, name, done] {
        // The first error wins, in this order: sign-in, script, empty name, creation. Each later
        // check runs only while error is still empty, so a refused open creates no file.
        std::string error = !signedIn_ ? "not signed in" : script_.openError;
        if (error.empty() && name.empty()) error = "a saved game needs a name";
        // A new name gets an empty save at once; an existing one is not written, so its data
        // stays.
        if (error.empty() && !saves_.Exists(name) && !saves_.Write(name, "")) error = "saved game could not be made";
        if (error.empty()) open_.insert(name);
        if (done) done(error, error.empty() ? Metadata(name) : SavedGameMetadata{name, {}, false});
    });
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) {
    calls_.Record("ReadSavedGame(" + game.name + ")");
    Later([this, game, done] {
        std::string error = Refusal(game);
        if (error.empty()) error = script_.readError;
        std::optional<std::string> data;
        if (error.empty()) {
            data = saves_.Read(game.name);
            if (!data) error = "saved game '" + game.name + "' could not be read";
        }
        // A failed read and an empty save both hand over an empty text; only the error tells them
        // apart.
        if (done) done(error, data.value_or(std::string()));
    });
}

void LocalGamesService::WriteSavedGame(const SavedGameMetadata& game, std::string data, GameCallback done) {
    calls_.Record("WriteSavedGame(" + game.name + ")");
    // The data moves into the queued step, so the caller need not keep it. The game stays open
    // afterwards, and one open can serve several writes.
    Later([this, game, data = std::move(data), done] {
        std::string error = Refusal(game);
        if (error.empty()) error = script_.writeError;
        if (error.empty() && !saves_.Write(game.name, data)) error = "saved game '" + game.name + "' could not be written";
        if (done) done(error, Metadata(game.name));
    });
}

void LocalGamesService::DeleteSavedGame(const SavedGameMetadata& game, DoneCallback done) {
    calls_.Record("DeleteSavedGame(" + game.name + ")");
    Later([this, game, done] {
        std::string error = Refusal(game);
        if (error.empty()) {
            saves_.Remove(game.name);
            // Without this a later write would pass the open check and bring the deleted save
            // back.
            open_.erase(game.name);
        }
        if (done) done(error);
    });
}

// Reads the file on each call, with no cache to keep in step. A missing or unreadable file gives
// an empty map, and entries that are not integers are skipped.
std::map<std::string, long long> LocalGamesService::LoadScores() const {
    std::map<std::string, long long> scores;
    auto text = boards_.Read(kLeaderboardFile);
    if (!text) return scores;
    auto doc = ParseJson(*text, nullptr, "leaderboards").value_or(Json());
    if (!doc.is_object()) {
        Debug::LogWarning("Leaderboard file is unreadable; starting from no scores");
        return scores;
    }
    for (auto& [k, v] : doc.items())
        if (v.is_number_integer()) scores[k] = v.get<long long>();
    return scores;
}

void LocalGamesService::ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> done) {
    calls_.Record("ReportScore(" + leaderboard + ", " + std::to_string(score) + ")");
    Later([this, leaderboard, score, done] {
        bool ok = signedIn_;
        if (ok) {
            auto scores = LoadScores();
            auto it = scores.find(leaderboard);
            // Keeps the best score only. With 120 stored, a report of 90 or 120 writes nothing yet
            // still answers true, while 150 replaces it. A first score is stored whatever its
            // value.
            if (it == scores.end() || score > it->second) {
                scores[leaderboard] = score;
                ok = boards_.Write(kLeaderboardFile, nlohmann::json(scores).dump());
            }
        }
        if (done) done(ok);
    });
}

void LocalGamesService::LoadPlayerEntry(const std::string& leaderboard,
                                        std::function<void(std::optional<LeaderboardEntry>)> done) {
    calls_.Record("LoadPlayerEntry(" + leaderboard + ")");
    Later([this, leaderboard, done] {
        // Stays empty both when signed out and when the board has no score, so the callback cannot
        // tell the two apart.
        std::optional<LeaderboardEntry> entry;
        if (signedIn_) {
            auto scores = LoadScores();
            if (auto it = scores.find(leaderboard); it != scores.end())
                entry = LeaderboardEntry{leaderboard, 1, it->second, script_.userName};  // alone on the board
        }
        if (done) done(entry);
    });
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboard) {
    calls_.Record("ShowLeaderboardUI(" + leaderboard + ")");
    Debug::Log("Games service: leaderboard '" + leaderboard + "' screen (none on this platform)");
}

void LocalGamesService::ShowAchievementsUI() {
    calls_.Record("ShowAchievementsUI");
    Debug::Log("Games service: achievements screen (none on this platform)");
}

void LocalGamesService::RequestReviewFlow(std::function<void(ReviewErrorCode)> done) {
    calls_.Record("RequestReviewFlow");
    Later([this, done] {
        // Remembers the latest request only; a failed one withdraws the permission of an earlier
        // success.
        reviewRequested_ = script_.requestReview == ReviewErrorCode::NoError;
        if (done) done(script_.requestReview);
    });
}

void LocalGamesService::LaunchReviewFlow(std::function<void(ReviewErrorCode)> done) {
    calls_.Record("LaunchReviewFlow");
    Later([this, done] {
        // One successful request allows one launch. A second launch without a new request gives
        // ErrorLaunchingFlow, and a launch that the script makes fail uses up the request too.
        ReviewErrorCode code = !reviewRequested_ ? ReviewErrorCode::ErrorLaunchingFlow : script_.launchReview;
        reviewRequested_ = false;
        if (code == ReviewErrorCode::NoError) Debug::Log("Games service: review prompt shown");
        if (done) done(code);
    });
}

} // namespace Engine::Sdk
