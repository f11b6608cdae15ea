#pragma once
// The phone's games service: sign-in, the cloud copy of the player record ("GameData"), the
// "World Score" leaderboard, its achievements screen and the store's review prompt.
//
// A fetched copy never overwrites newer local progress: the digest of this installation's last
// successful cloud write marks a copy as its own (then the local record is written back up), and
// any other copy is applied only after the local record is kept in a backup file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/sdk/GamesService.h"
#include "engine/serialization/DateTime.h"
#include "game/core/CloudSaveTarget.h"
#include "utilities/core/Singleton.h"

namespace Varnu::SocialApi::UI { class CanvasFriends; }

namespace Services {

class SocialManager : public Utilities::Singleton<SocialManager>, public Game::CloudSaveTarget {
    ROADVEX_TYPE(SocialManager)
public:
    static constexpr const char* kDigestKey = "CloudSaveDigest";

    std::string saveDataName = "GameData";
    int32_t saveTime = 300;
    std::optional<Engine::DateTime> lastSave;  // local time, for the log
    bool isAutoSave = false;
    int64_t myScore = 0;
    std::function<void(bool)> onFetchCloudDataComplete;
    std::optional<Engine::Sdk::SavedGameMetadata> selectedSavedGame;
    Engine::Event<> onUserLoggedIn;
    bool secondControl = false;

    bool LoadedByCloud() const { return loadedByCloud_; }
    // Signed in: the service is initialised and knows the player.
    static bool SignedIn();

    void LoginGameServices(int32_t wait);
    void IsInitialized(const std::function<void()>& action);
    void LogoutGameServices();
    void FetchCloudData(std::function<void(bool)> onComplete);
    void SaveGameAuto(const std::string& loadedData) override;
    void SaveGameManuel(const std::string& loadedData) override;
    void SaveGame(const std::string& saveName, const std::string& loadedData);
    void DeleteSavedGame(const std::string& saveName);
    void ShowLeaderBoard();
    void ShowAchievements();
    void ReportScore(int32_t score);
    void LoadMyScore();
    int64_t GetMyScore() const { return myScore; }
    void RateApp();
    void RateApp(float delay);
    // Signs in to the account service (the stored session or a guest) and connects the
    // friend-request notices to the messaging wrapper.
    void LoginVarnuSocial();
    void OnMessageReceived(const std::string& title, const std::string& text);
    void SendAddMessage(int userId);
    void SendAcceptMessage(int userId);
    // The friends screen's sent and accepted requests become notices to the other player.
    void HookFriendsScreen();

    void FetchAllSavedGames();
    void ReadSavedGame(const std::string& saveName);
    void OnSavedGameRead(const Engine::Sdk::SavedGameMetadata& game, const std::string& data, const std::string& error);

    static std::vector<uint8_t> StringToBytes(const std::string& s) { return {s.begin(), s.end()}; }
    static std::string BytesToString(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }
    // The digest that tells this installation's own cloud write from any other copy.
    static std::string Digest(const std::string& data);
    // Where the local record went before a cloud copy replaced it; empty when none was made.
    const std::filesystem::path& lastBackup() const { return lastBackup_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void Complete(bool ok);
    void Load();
    void Warn(const std::string& text);
    void OpenSavedGame(const std::string& saveName, std::function<void(const Engine::Sdk::SavedGameMetadata&)> then,
                       std::function<void(const std::string&)> failed);
    void WriteSavedGame(const std::string& data, const std::string& saveName, bool automatic);
    void OnSavedGameUpdated(const Engine::Sdk::SavedGameMetadata& game, const std::string& error,
                            const std::string& data, bool automatic);
    bool KeepLocalBackup();
    std::string Leaderboard() const;

    bool loadedByCloud_ = false;
    bool loginHandlers_ = false;
    Engine::Event<>::Id loginOk_{}, loginFailed_{};
    std::optional<double> lastAutoSaveClock_;  // monotonic seconds
    std::filesystem::path lastBackup_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    Engine::Ref<Varnu::SocialApi::UI::CanvasFriends> friendsHooked_;
};

} // namespace Services
