#pragma once
// The menu's and the result screen's button handlers. Two shared slots act as the back stack:
// OnBackButton (what back does on the open screen) and OnLastMenu (where the garage returns to).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Game {

class UIHelper : public Engine::Component {
    ROADVEX_TYPE(UIHelper)
public:
    static inline std::function<void()> OnBackButton = [] {};
    static inline std::function<void()> OnLastMenu = [] {};
    // The ads mediation sits above the game; the scene wires these to it. Empty: no adverts.
    static inline std::function<void(std::function<void()> onReward)> showRewarded;
    static inline std::function<void()> showInterstitial;  // the result screen's advert
    static inline std::function<void(bool shown)> banner;

    static void SetMainMenu();
    static void LoadRacingLevel();
    static void QuitButton();
    static void NotEnoughCash();
    static void NotEnoughGold();

    static void MainMenuButton();
    static void ModeButton();
    static void CareerButton();
    static void SceneButton();
    static void SceneArenaButton();
    static void DayTimeButton();
    static void CareerStartButton();
    static void LevelInfoPopup();
    static void SettingsButton();
    static void BackButton();
    static void SelectButton();
    static void PopupClose();
    static void GiftsMenu();
    static void FlagsMenu();
    static void StoreButton();
    static void OfferMenu();
    static void LoginButton();
    static void FacebookButton();
    static void Connect();
    static void LeaderboardButton();
    static void OtherGamesButton();
    static void PlayNowButton();
    static void GarageButton();
    static void Unpause();
    static void GiftReceived();
    static void RestorePurchases();

    void HomeButton();
    void AgainButton();
    void NextLevelButton();
    void GoldenStartButton();
    void ContinueYesButton();
    void ContinueNoButton();
    void ContinueWatchButton();
    void ContinueSucceed();
    void ScoreWindowWatch();
    void WatchVideo();
    void FacebookLike();
    void TweetUs();
    void YoutubeSubscribe();

private:
    Engine::Routine WatchVideoTask();
    void SocialGift(bool& flag, const std::string& url);
};

} // namespace Game
