/*
 * Keeps the player record in step with a saved game in the cloud, and handles sign-in, the
 * leaderboard, the review prompt and friend messages. A fetch runs as a chain of callbacks: sign
 * in if needed, list the saved games, open the matching one, read it, then either apply it or send
 * the local record up. A digest of the last copy written or applied decides between the two. The
 * first instance installs hooks in the player, wallet and terms classes, and those reach it
 * through g_first. Service answers may come late, so they check a life token before using the
 * object.
 */
#include "services/SocialManager.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Services.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/window/Screen.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/Player.h"
#include "game/core/TermsOfService.h"
#include "services/FB.h"
#include "services/KeepFirst.h"
#include "services/SettingsManager.h"
#include "social/UI/CanvasFriends.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"
#include "utilities/core/MonoExtensions.h"

namespace Services {

using Engine::Debug;
using Engine::Localization;
using Engine::Sdk::SavedGameMetadata;

namespace {
constexpr const char* kListing = "FetchAllSavedGames";
constexpr const char* kRateApp = "RateApp";
const std::string kNbsp = "\u00A0";

Engine::Ref<SocialManager> g_first;

Engine::Sdk::IGamesService& Games() { return Engine::Sdk::Services::GamesService(); }
Utilities::Settings* Settings() {
    auto* m = Utilities::SettingsManager::ins();
    return m ? m->settings() : nullptr;
}
std::string Flag(bool b) { return b ? "True" : "False"; }

// Counts in ticks of 100 nanoseconds, so one second is 10,000,000 ticks. The Unix epoch offset is
// added first, and the UTC result is then turned into local time.
Engine::DateTime ToDateTime(std::chrono::system_clock::time_point tp) {
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(tp.time_since_epoch());
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + ticks.count(), Engine::DateTimeKind::Utc).ToLocal();
}
std::string ShortDate(const Engine::DateTime& d) {
    return std::to_string(d.Month()) + "/" + std::to_string(d.Day()) + "/" + std::to_string(d.Year());
}
// Gives, for example, "20240309-070502" for 07:05:02 on 9 March 2024. The fixed widths make names
// sort by time, and there is no colon, which some file systems reject.
std::string Stamp(const Engine::DateTime& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
    return buf;
}
} // namespace

// An initialized service alone is not enough: the user id stays empty until a player is known, and
// saved games belong to a player.
bool SocialManager::SignedIn() {
    auto& games = Games();
    return games.IsInitialized() && !games.UserId().empty();
}

// The result is the byte count, a dash and 16 hex digits, so a text of 3 bytes starts with "3-".
// It is stored and compared across runs: if the format or the hash changes, this device's own
// cloud copy looks foreign and is applied over the local record.
std::string SocialManager::Digest(const std::string& data) {
    // FNV-1a: only tells copies apart, it guards nothing.
    uint64_t h = 1469598103934665603ull;
    // The bytes are taken as unsigned; a signed char above 127 would be sign-extended and change
    // the upper bits of the hash.
    for (unsigned char c : data) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return std::to_string(data.size()) + "-" + buf;
}

void SocialManager::Awake() {
    // A later copy leaves before it touches the static hooks. The hooks look up g_first on each
    // call instead of capturing this, so they find nothing once the reference is empty.
    if (!KeepFirst(this, g_first)) return;
    Game::Player::cloudSaves = []() -> Game::CloudSaveTarget* { return g_first.Get(); };
    Game::MnPlayer::reportScore = [](int32_t total) {
        if (auto* s = g_first.Get()) s->ReportScore(total);
    };
    // The start scene signs in to the games service, then to the account service.
    Game::TermsOfService::startSignIn = [] {
        if (auto* s = g_first.Get()) {
            s->LoginGameServices(0);
            s->LoginVarnuSocial();
        }
    };
}

void SocialManager::Start() {
    if (g_first.Get() != this) return;
    Engine::Screen::sleepTimeout = Engine::Screen::kNeverSleep;
}

void SocialManager::OnDestroy() {
    // A duplicate is destroyed while the first copy is still at work; without this test its end
    // would remove the first copy's hooks.
    if (g_first.Get() != this) return;
    if (loginHandlers_) {
        Games().onUserLoginSucceeded.RemoveListener(loginOk_);
        Games().onUserLoginFailed.RemoveListener(loginFailed_);
    }
    Game::Player::cloudSaves = nullptr;
    Game::MnPlayer::reportScore = nullptr;
    Game::TermsOfService::startSignIn = nullptr;
    g_first.Reset();
}

void SocialManager::Warn(const std::string& text) {
    std::string header = Localization::Get("Warning");
    if (auto* popup = Game::MnPopup::ins()) popup->ShowMessage(header, text);
    else Debug::LogWarning(header + ": " + text);
}

void SocialManager::Complete(bool ok) {
    // Calls a copy, so the callback may start another fetch and replace the member while it is
    // still running. The member is not cleared here; Load does that after a successful fetch.
    if (auto done = onFetchCloudDataComplete) done(ok);
}

std::string SocialManager::Leaderboard() const {
    auto* s = Settings();
    return s ? s->worldScoreLeaderboard : std::string("World Score");
}

// The wait is in seconds. Whether the service is up is tested when the delay ends, so one that
// came up meanwhile is not initialized again.
void SocialManager::LoginGameServices(int32_t wait) {
    if (auto* s = Settings(); s && s->disableLoginGameServices) return;
    try {
        Utilities::MonoExtensions::DelayedInvoke(this, [] {
            if (!Games().IsInitialized()) Games().Initialize();
        }, float(wait));
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        Complete(false);
    }
}

// Runs the action at once for a signed-in player. Otherwise it only starts the initialization and
// does not keep the action, so the caller has to ask again later.
void SocialManager::IsInitialized(const std::function<void()>& action) {
    if (SignedIn()) {
        if (action) action();
        return;
    }
    try {
        Games().Initialize();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void SocialManager::LogoutGameServices() {
    if (Games().IsInitialized()) Games().SignOut();
}

void SocialManager::FetchCloudData(std::function<void(bool)> onComplete) {
    // Tested before the new callback is stored, so a refused request does not displace the
    // callback of a fetch already under way.
    if (Engine::Application::internetReachability == Engine::NetworkReachability::NotReachable) {
        Warn(Localization::Get("NoInternet"));
        if (onComplete) onComplete(false);
        return;
    }
    onFetchCloudDataComplete = std::move(onComplete);
    try {
        if (SignedIn()) {
            FetchAllSavedGames();
            return;
        }
        // Subscribed once, so a later sign-in raises onUserLoggedIn once.
        auto& games = Games();
        if (loginHandlers_) {
            games.onUserLoginSucceeded.RemoveListener(loginOk_);
            games.onUserLoginFailed.RemoveListener(loginFailed_);
        }
        loginOk_ = games.onUserLoginSucceeded.AddListener(this, [this] { OnUserLoginSucceeded(); });
        loginFailed_ = games.onUserLoginFailed.AddListener(this, [this] { OnUserLoginFailed(); });
        loginHandlers_ = true;
        LoginGameServices(0);
    } catch (const std::exception& e) {
        Complete(false);
        Debug::LogError(e.what());
        Warn(e.what());
    }
}

void SocialManager::OnUserLoginSucceeded() {
    Debug::Log("User logged in successfully.");
    onUserLoggedIn.Invoke();
    // A second sign-in within the two seconds restarts the wait, so the games are listed once.
    CancelInvoke(kListing);
    Invoke(kListing, [this] { FetchAllSavedGames(); }, 2.0f);
}

void SocialManager::OnUserLoginFailed() {
    Debug::Log("User login failed.");
    Complete(false);
    Warn(Localization::Get("CloudLoadFail") + " " + Localization::Get("PleaseTryAgain"));
}

void SocialManager::FetchAllSavedGames() {
    // The answer can arrive after this object is gone. The lambda holds a weak token and leaves
    // when it has expired, before it touches a member; the other service calls use the same
    // pattern.
    std::weak_ptr<int> life = life_;
    try {
        Games().FetchAllSavedGames([this, life](const std::string& error, const std::vector<SavedGameMetadata>& games) {
            if (life.expired()) return;
            // An answer that arrives later is outside the outer try, so the callback catches its
            // own exceptions and still reports the failed fetch.
            try {
                if (!error.empty()) {
                    // The first listing error is retried without a word to the player; with the
                    // flag set, the next one completes the fetch as failed and shows the warning.
                    if (!secondControl) {
                        secondControl = true;
                        FetchAllSavedGames();
                        return;
                    }
                    Complete(false);
                    Warn(error);
                    return;
                }
                // Points into the list owned by the answer, so the entry is copied to
                // selectedSavedGame before the read begins. With two entries of the same name the
                // first one wins.
                const SavedGameMetadata* found = nullptr;
                for (auto& g : games)
                    if (g.name == saveDataName && !found) found = &g;
                if (!found) {
                    Complete(false);
                    return;
                }
                for (auto& g : games) Debug::Log(g.name + "-" + ShortDate(ToDateTime(g.lastModified)));
                selectedSavedGame = *found;
                ReadSavedGame(saveDataName);
            } catch (const std::exception& e) {
                Complete(false);
                Warn(e.what());
                Debug::LogError(e.what());
            }
        });
    } catch (const std::exception& e) {
        Complete(false);
        Warn(e.what());
        Debug::LogError(e.what());
    }
}

// Shared first step for reading, writing and deleting. While the object lives, exactly one of the
// two callbacks runs. The opened game is remembered before then is called, so a following
// operation can find it open and skip this step.
void SocialManager::OpenSavedGame(const std::string& saveName, std::function<void(const SavedGameMetadata&)> then,
                                  std::function<void(const std::string&)> failed) {
    std::weak_ptr<int> life = life_;
    Games().OpenSavedGame(saveName, [this, life, then, failed](const std::string& error, const SavedGameMetadata& game) {
        if (life.expired()) return;
        if (!error.empty()) {
            failed(error);
            return;
        }
        selectedSavedGame = game;
        then(game);
    });
}

void SocialManager::ReadSavedGame(const std::string& saveName) {
    std::weak_ptr<int> life = life_;
    auto read = [this, life](const SavedGameMetadata& game) {
        // The metadata is captured by value because the reference is good only for the length of
        // the opening callback, while the read may answer later.
        Games().ReadSavedGame(game, [this, life, game](const std::string& error, const std::string& data) {
            if (!life.expired()) OnSavedGameRead(game, data, error);
        });
    };
    if (selectedSavedGame && Games().IsOpen(selectedSavedGame->name)) {
        read(*selectedSavedGame);
        return;
    }
    OpenSavedGame(saveName, read, [this](const std::string& error) {
        Complete(false);
        Warn("Open saved game failed with error: " + error);
    });
}

bool SocialManager::KeepLocalBackup() {
    auto now = Engine::DateTime::Now();
    auto path = Engine::DataFolder::Path() / ("SaveData-backup-" + Stamp(now) + ".json");
    // Two backups within one second get different names: the first ends in "-070502.json", the
    // next in "-070502-2.json". An earlier backup is never overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = Engine::DataFolder::Path() / ("SaveData-backup-" + Stamp(now) + "-" + std::to_string(n) + ".json");
    std::ofstream out(path, std::ios::binary);
    out << Game::Player::GetString();
    out.close();
    // Tested after close, because buffered text may reach the disk only then. The same test
    // catches a file that could not be opened. The caller must not replace the record when this
    // returns false.
    if (!out) {
        Debug::LogError("Cloud copy not applied: the local record could not be backed up to " + path.string());
        return false;
    }
    lastBackup_ = path;
    Debug::Log("Local player record backed up to " + path.string() + " before applying the cloud copy");
    return true;
}

void SocialManager::OnSavedGameRead(const SavedGameMetadata& game, const std::string& data, const std::string& error) {
    // An empty text counts as a failure even without an error, so a blank saved game cannot
    // replace the local record.
    if (!error.empty() || data.empty()) {
        Complete(false);
        Warn("Reading saved game data failed with error: " + error);
        return;
    }
    const std::string& text = data;  // the bytes are the record's UTF-8 text
    // Parsed before anything local changes: a damaged copy is turned away here, and the parsed
    // record supplies the build number for the next test.
    auto parsed = Engine::JsonRecord::FromText<Game::Player>(text, "Player");
    if (!parsed.record) {
        Complete(false);
        Warn("Reading saved game data failed with error: " + (parsed.error ? parsed.message : std::string("no record")));
        return;
    }
    int app = Game::PlayerSettingsRuntime::Build();
    // A record from a newer build is refused: app build 120 rejects a record of build 121 but
    // takes one of build 120 or 119.
    if (app < parsed.record->Build) {
        Warn("Cloud Version: " + std::to_string(parsed.record->Build) + " App Version: " + std::to_string(app) +
             " Please upgrade to the new version.");
        Complete(false);
        return;
    }
    if (Digest(text) == Engine::PlayerPrefs::GetString(kDigestKey)) {
        // Our own last write: the local record holds all of it and maybe more, so it goes up.
        Debug::Log("Cloud copy is this device's own; the local record is kept and saved to the cloud");
        WriteSavedGame(Game::Player::GetString(), saveDataName, true);
        // Complete has to come before Load, which clears the callback; the other way round the
        // caller would never hear of the success.
        Complete(true);
        Load();
        return;
    }
    // The last step before the local record is overwritten. Without a backup on disk the cloud
    // copy is not applied.
    if (!KeepLocalBackup()) {
        Complete(false);
        return;
    }
    // The record is replaced before its digest is stored. If the game stops between the two, the
    // copy still counts as foreign and is applied again, instead of being taken for one the device
    // already holds. The wallet and car saves are reloaded afterwards, so they read the new
    // record.
    Game::Player::SetPlayer(text);
    // The local record now holds this copy: seeing it again is nothing new.
    Engine::PlayerPrefs::SetString(kDigestKey, Digest(text));
    Engine::PlayerPrefs::Store().Save();
    Game::MnPlayer::ins()->Load();
    if (auto* assets = Game::MnAssets::ins()) assets->LoadCarSaves();
    Debug::Log("Saved Game Loaded - Date : " + ToDateTime(game.lastModified).ToIso8601() + " |" + kNbsp + "Name : " +
               game.name + " |" + kNbsp + "Is Open : " + Flag(game.isOpen) + " |" + kNbsp + "Progress : " + text);
    Complete(true);
    LoadMyScore();
    Load();
}

// Closes a successful fetch. With the login listeners gone, a later sign-in does not start another
// listing, and the caller's callback is released.
void SocialManager::Load() {
    loadedByCloud_ = true;
    if (loginHandlers_) {
        Games().onUserLoginSucceeded.RemoveListener(loginOk_);
        Games().onUserLoginFailed.RemoveListener(loginFailed_);
        loginHandlers_ = false;
    }
    onFetchCloudDataComplete = nullptr;
}

void SocialManager::SaveGameAuto(const std::string& loadedData) {
    // The interval runs on the monotonic clock: a clock set back must not stop cloud saves.
    double now = Engine::Time::realtimeSinceStartupAsDouble();
    // The first call passes because no time is stored yet. With a saveTime of 60 and a last save
    // at 100, a call at 159 is dropped and one at 160 goes through. The interval counts from the
    // start of a save, not from its confirmation.
    if (lastAutoSaveClock_ && now < *lastAutoSaveClock_ + saveTime) return;
    lastAutoSaveClock_ = now;
    lastSave = Engine::DateTime::Now();
    isAutoSave = true;
    SaveGame(saveDataName, loadedData);
}

// Skips the interval and leaves its clock alone, so a manual save does not delay the next
// automatic one.
void SocialManager::SaveGameManuel(const std::string& loadedData) {
    isAutoSave = false;
    SaveGame(saveDataName, loadedData);
}

void SocialManager::SaveGame(const std::string& saveName, const std::string& loadedData) {
    if (!SignedIn()) return;
    WriteSavedGame(loadedData, saveName, isAutoSave);
    Debug::Log("SaveGame at: " + Engine::DateTime::Now().ToIso8601());
}

void SocialManager::WriteSavedGame(const std::string& data, const std::string& saveName, bool automatic) {
    std::weak_ptr<int> life = life_;
    // Each write keeps its own kind: a manual save right after an automatic one still reports.
    auto write = [this, life, data, automatic](const SavedGameMetadata& game) {
        Games().WriteSavedGame(game, data, [this, life, data, automatic](const std::string& error, const SavedGameMetadata& g) {
            if (!life.expired()) OnSavedGameUpdated(g, error, data, automatic);
        });
    };
    // An open game is reused only when it has the requested name; otherwise the data would land in
    // a different saved game.
    if (selectedSavedGame && Games().IsOpen(selectedSavedGame->name) && selectedSavedGame->name == saveName) {
        write(*selectedSavedGame);
        return;
    }
    OpenSavedGame(saveName, write, [](const std::string& error) {
        Debug::Log("Couldn't write saved game data because it's failed to open with error: " + error);
    });
}

void SocialManager::OnSavedGameUpdated(const SavedGameMetadata& game, const std::string& error, const std::string& data,
                                       bool automatic) {
    if (!error.empty()) {
        Debug::Log("Save game data failed with error: " + error);
        return;
    }
    // The digest is stored only after the service confirms the write, and only for the main saved
    // game, since there is a single key. The next fetch then recognizes this copy as the device's
    // own.
    if (game.name == saveDataName) {
        Engine::PlayerPrefs::SetString(kDigestKey, Digest(data));
        Engine::PlayerPrefs::Store().Save();
    }
    if (!automatic) {
        std::string header = Localization::Get("Success"), text = Localization::Get("CloudSaveSuccess");
        if (auto* popup = Game::MnPopup::ins()) popup->ShowMessage(header, text);
    }
    Debug::Log("The data of saved game '" + game.name + "' was updated successfully.");
}

void SocialManager::DeleteSavedGame(const std::string& saveName) {
    std::weak_ptr<int> life = life_;
    auto remove = [this, life](const SavedGameMetadata& game) {
        Games().DeleteSavedGame(game, [](const std::string&) {});
        // Reset comes after the delete call, because game may refer to the very object held in
        // selectedSavedGame. Clearing it makes the next operation open its game afresh.
        selectedSavedGame.reset();
    };
    if (selectedSavedGame && Games().IsOpen(selectedSavedGame->name)) {
        remove(*selectedSavedGame);
        return;
    }
    OpenSavedGame(saveName, remove, [this](const std::string& error) { Warn("Open saved game failed with error: " + error); });
}

// Without an initialized service the call only starts it; the board appears on a later call.
// ShowAchievements works the same way.
void SocialManager::ShowLeaderBoard() {
    if (Games().IsInitialized()) Games().ShowLeaderboardUI(Leaderboard());
    else Games().Initialize();
}

void SocialManager::ShowAchievements() {
    if (Games().IsInitialized()) Games().ShowAchievementsUI();
    else Games().Initialize();
}

void SocialManager::ReportScore(int32_t score) {
    if (Games().IsInitialized()) {
        Games().ReportScore(Leaderboard(), score);
        return;
    }
    Debug::Log("--> Report Score User Auth: " + Flag(SignedIn()));
}

void SocialManager::LoadMyScore() {
    std::weak_ptr<int> life = life_;
    std::string board = Leaderboard();
    Games().LoadPlayerEntry(board, [this, life, board](std::optional<Engine::Sdk::LeaderboardEntry> entry) {
        if (life.expired()) return;
        if (!entry) {
            Debug::Log("You don't have any score reported to leaderboard " + board);
            return;
        }
        // Holds the place on the board, not the points: an entry with rank 12 and 5000 points
        // stores 12.
        myScore = entry->rank;
        Debug::Log("Your score is: " + std::to_string(entry->rank));
    });
}

void SocialManager::RateApp(float delay) {
    // At most one prompt is pending; a new call replaces the earlier delay.
    CancelInvoke(kRateApp);
    Invoke(kRateApp, [this] { RateApp(); }, delay);
}

void SocialManager::RateApp() {
    auto* manager = Utilities::SettingsManager::ins();
    // SettingsManager sets the earliest time: 86400 seconds ahead on a first run, the start time
    // on later runs. The comparison is strict, so a time equal to now still waits.
    if (Game::Player::ins().FirstRun || !manager || !(manager->rateAppTime() < Engine::DateTime::Now())) return;
    Games().RequestReviewFlow([](Engine::Sdk::ReviewErrorCode code) {
        if (code != Engine::Sdk::ReviewErrorCode::NoError) {
            Debug::Log(std::string("Error: ") + Engine::Sdk::ReviewErrorCodeName(code));
            return;
        }
        // The launch waits for a successful request, since the review flow has to be obtained
        // before it can be shown.
        Games().LaunchReviewFlow([](Engine::Sdk::ReviewErrorCode launched) {
            if (launched != Engine::Sdk::ReviewErrorCode::NoError)
                Debug::Log(std::string("Error: ") + Engine::Sdk::ReviewErrorCodeName(launched));
        });
    });
}

namespace {
bool Messaging() {
    auto* s = Settings();
    return s && s->fireBaseMessagging;
}
} // namespace

void SocialManager::LoginVarnuSocial() {
    auto* social = Varnu::SocialApi::VarnuSocial::ins();
    // An authenticated session returns here, so its message listener is not added again.
    if (!social || social->isAuthenticated) return;
    std::weak_ptr<int> life = life_;
    auto handler = [this, life](const Varnu::SocialApi::AuthResponse& response) {
        if (life.expired() || !response.status.isSuccess || response.user.email.empty()) return;
        Game::Player::ins().SocialMail = response.user.email;
        Game::Player::Save(false, false);
        if (Messaging())
            if (auto* m = FB::Mesagging("SocialManager")) {
                // The topic is the user's own id as text. SendAddMessage and SendAcceptMessage
                // address the same form, so a notice sent to "42" reaches the device where user 42
                // signed in.
                m->Subscribe(std::to_string(response.user.user_id));
                m->onMessageReceived.AddListener(this, [this](std::string title, std::string text) { OnMessageReceived(title, text); });
            }
        HookFriendsScreen();
    };
    // The record never keeps a password, so the stored session is resumed.
    social->Login(handler);
}

void SocialManager::HookFriendsScreen() {
    auto* social = Varnu::SocialApi::VarnuSocial::Find();
    auto* friends = social && social->socialUI ? social->socialUI->CanvasFriends() : nullptr;
    // Once per screen: a later sign-in must not send each notice twice.
    if (!friends || friendsHooked_.Get() == friends) return;
    friendsHooked_ = Engine::Ref<Varnu::SocialApi::UI::CanvasFriends>(friends);
    friends->onSendRequest.AddListener(this, [this](int userId) { SendAddMessage(userId); });
    friends->onAcceptRequest.AddListener(this, [this](int userId) { SendAcceptMessage(userId); });
}

void SocialManager::OnMessageReceived(const std::string& title, const std::string& text) {
    if (auto* social = Varnu::SocialApi::VarnuSocial::Find())
        social->ShowMessageInfo(title, text, [] {
            // Looked up again when the message is answered, because the account object may be gone
            // by then.
            if (auto* s = Varnu::SocialApi::VarnuSocial::Find()) s->ShowFriends(1);
        });
}

// userId is the receiver, while the name in the text is the signed-in player's. The messaging
// switch is tested on each send, because the friends screen is hooked whether it is on or off.
void SocialManager::SendAddMessage(int userId) {
    auto* social = Varnu::SocialApi::VarnuSocial::Find();
    if (!Messaging() || !social) return;
    if (auto* m = FB::Mesagging("SocialManager"))
        m->Send(std::to_string(userId), "Friend Request", social->user.user_name + " send you friend request");
}

void SocialManager::SendAcceptMessage(int userId) {
    auto* social = Varnu::SocialApi::VarnuSocial::Find();
    if (!Messaging() || !social) return;
    if (auto* m = FB::Mesagging("SocialManager"))
        m->Send(std::to_string(userId), "Accept Request", social->user.user_name + " accept your friend request");
}

} // namespace Services
