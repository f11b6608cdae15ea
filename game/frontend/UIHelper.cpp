/*
 * Handles the button presses of the menu and the result screen. A menu handler stores what back
 * should do next, hides the open screens and shows its own, while popups are laid over whatever is
 * open. Race and menu changes go through MnLoader when there is one and load the scene directly
 * otherwise. Paid steps ask the wallet first, and advert rewards arrive later through the hook
 * functions, so those callbacks look their targets up again or test a Ref. Managers are found anew
 * on a press, and a missing one mostly skips its step.
 */
#include "game/frontend/UIHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/sdk/LinkOpener.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/MnTime.h"
#include "game/core/Player.h"
#include "game/frontend/MnUiMain.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/UIStore.h"
#include "game/arena/OnlineAvatar.h"
#include "game/race/MnMission.h"
#include "game/race/MnUiScore.h"
#include "utilities/core/Settings.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Game {

namespace {
const bool g_resetHooked = [] {
    // The front end's shared slots start empty again with every runtime.
    Engine::Runtime::AddResetHandler([] {
        // The back slots get functions that do nothing, while the advert hooks go empty, which
        // Banner and the video handlers read as no adverts.
        UIHelper::OnBackButton = [] {};
        UIHelper::OnLastMenu = [] {};
        UIHelper::showRewarded = nullptr;
        UIHelper::showInterstitial = nullptr;
        UIHelper::banner = nullptr;
        StoreManager::selectedStore.reset();
        MnUiMain::adCanvasShowed = false;
    });
    return true;
}();

MnUiMain* Main() { return MnUiMain::Find(); }
void Banner(bool shown) {
    if (UIHelper::banner) UIHelper::banner(shown);
}
void Show(const MnUiMain::Obj& o, bool on = true) { MnUiMain::Show(o, on); }
void HideMenu() {
    if (auto* m = Main()) m->DisableAll();
}
// Shows the frame and the named screens of the race set-up.
template <class... R>
void ShowScreens(R MnUiMain::*... refs) {
    auto* m = Main();
    if (!m) return;
    // Runs before the fold below, which only switches screens on; the other way round it would
    // hide the screens just shown.
    m->DisableAll();
    (Show(m->*refs), ...);
}
// Opens a popup without DisableAll, so the screen below stays up and PopupClose only has to hide
// refPopups to return to it.
void PopupArea(const char* titleKey, MnUiMain::Obj MnUiMain::*popup) {
    auto* m = Main();
    if (!m) return;
    if (m->popUpLabel) m->popUpLabel->SetText(Engine::Localization::Get(titleKey));
    Show(m->refPopups);
    Show(m->*popup);
}
void LoadMenuScene() {
    if (auto* loader = MnLoader::Find()) loader->LoadLevel(2, true);
    else Engine::SceneManager::LoadScene(2);
}
std::string Mode() {
    auto* assets = MnAssets::Find();
    return assets ? assets->gameMode.mode : std::string();
}
// The pointer to member picks which address of the settings is opened; when the current settings
// are not a Utilities::Settings, nothing opens.
void OpenLink(std::string Utilities::Settings::*url) {
    auto* settings = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
    if (settings) Engine::Sdk::LinkOpener::Open(settings->*url);
}
// The charge of the arena entry, to have the wallet refuse it and say so.
bool ArenaCashOk() {
    auto* wallet = MnPlayer::Find();
    if (!wallet) return false;
    // This only tests the balance: with 500 the entry passes and nothing is taken here. With 499
    // the call below is made, and the answer is false whatever it returns.
    if (wallet->playerSave.cash >= 500) return true;
    wallet->AddCash(-500, false, 0, true);
    return false;
}
} // namespace

void UIHelper::SetMainMenu() {
    (void)g_resetHooked;
    MnDebug::Log("SetMainMenu");
    OnBackButton = [] { QuitButton(); };
    OnLastMenu = [] { SetMainMenu(); };
    ShowScreens(&MnUiMain::refGeneral, &MnUiMain::refMain);
    Banner(false);
}

void UIHelper::LoadRacingLevel() {
    Engine::Debug::Log("LoadRacingLevel");
    HideMenu();
    auto* assets = MnAssets::Find();
    if (!assets) return;
    // The room size follows the mode: a career race after an arena choice must not wait for a second player.
    // Made here when no race came before, or the race would make it with the arena's room size.
    if (auto* photon = MnPhoton::ins()) photon->SetMaxPlayer(assets->gameMode.mode == "Arena" ? 2 : 1);
    std::string name = assets->gameMode.SceneName();
    if (auto* loader = MnLoader::Find()) loader->LoadLevel(name, true);
    else Engine::SceneManager::LoadScene(name);
}

void UIHelper::QuitButton() {
    MnDebug::Log("QuitButton");
    auto* popup = MnPopup::Find();
    if (!popup) return;
    // Nothing quits on the press itself: the quitting sits in the callback given to the popup, and
    // without a popup the press has no effect.
    popup->Show({[] {
                    if (auto* loader = MnLoader::Find()) loader->Quit();
                    else Engine::Application::Quit();
                }},
                {});
    if (popup->headerLabel) popup->headerLabel->SetText(Engine::Localization::Get("Warning"));
    if (popup->infoLabel) popup->infoLabel->SetText(Engine::Localization::Get("AreYouSureQuit"));
    if (popup->acceptLabel) popup->acceptLabel->SetText(Engine::Localization::Get("Accept"));
    Banner(false);
}

void UIHelper::NotEnoughCash() {
    MnDebug::Log("NotEnoughMoney");
    PopupArea("YouDontHaveEnoughCash", &MnUiMain::refPopupCash);
}

void UIHelper::NotEnoughGold() {
    MnDebug::Log("NotEnoughGold");
    PopupArea("YouDontHaveEnoughGold", &MnUiMain::refPopupGold);
    if (auto* m = Main()) Show(m->refPopupCash);
}

void UIHelper::MainMenuButton() {
    MnDebug::Log("MainMenuButton");
    // Leaving the garage drops any unpaid preview.
    if (auto* garage = MnUiGarage::Find()) {
        garage->DisableAll();
        if (auto* g = MnGarage::Find()) g->ResetSelection();
    }
    SetMainMenu();
}

void UIHelper::ModeButton() {
    MnDebug::Log("ModeButton");
    // The slot holds a single step, and a chain arises because each screen's handler sets it
    // again: from DayTimeButton, back runs SceneButton, then ModeButton, then MainMenuButton.
    OnBackButton = [] { MainMenuButton(); };
    ShowScreens(&MnUiMain::refGeneral, &MnUiMain::refModes, &MnUiMain::refMode);
    Banner(true);
}

void UIHelper::CareerButton() {
    MnDebug::Log("CareerButton");
    OnBackButton = [] { ModeButton(); };
    ShowScreens(&MnUiMain::refGeneral, &MnUiMain::refModes, &MnUiMain::refLevelSelectionBoard);
    Banner(false);
}

void UIHelper::SceneButton() {
    MnDebug::Log("SceneButton");
    OnBackButton = [] { ModeButton(); };
    ShowScreens(&MnUiMain::refGeneral, &MnUiMain::refModes, &MnUiMain::refScene);
    Banner(false);
}

void UIHelper::SceneArenaButton() {
    // With less than 500 cash this handler leaves the open screen as it is, apart from the banner,
    // which goes in both cases.
    if (ArenaCashOk()) SceneButton();
    Banner(false);
}

void UIHelper::DayTimeButton() {
    MnDebug::Log("DayTimeButton");
    OnBackButton = [] { SceneButton(); };
    ShowScreens(&MnUiMain::refGeneral, &MnUiMain::refModes, &MnUiMain::refDayTime);
    Banner(false);
}

void UIHelper::CareerStartButton() {
    MnDebug::Log("CareerStartButton");
    LoadRacingLevel();
}

void UIHelper::LevelInfoPopup() {
    MnDebug::Log("LevelInfoPopup");
    auto* m = Main();
    auto* wallet = MnPlayer::Find();
    if (!m) return;
    Show(m->refPopups);
    Show(m->refPopupLevelInfo);
    int energy = wallet ? wallet->playerSave.energy : 0;
    // The two conditions are opposites, so exactly one is switched on: 1 energy gives the start
    // button, 0 gives the wait group, and a missing wallet counts as 0.
    Show(m->refStartCareerButton, energy > 0);
    Show(m->refCareerWaitGroup, energy <= 0);
}

void UIHelper::SettingsButton() {
    MnDebug::Log("SettingsButton");
    if (auto* m = Main()) Show(m->refSettings);
}

void UIHelper::BackButton() {
    MnDebug::Log("BackButton");
    // The function called often assigns this very slot while it is still running. Those stored
    // here capture nothing, so none reads its own storage after being replaced; keep that when
    // adding a screen.
    if (OnBackButton) OnBackButton();
}

void UIHelper::SelectButton() {
    MnDebug::Log("SelectButton");
    if (OnLastMenu) OnLastMenu();
}

void UIHelper::PopupClose() {
    MnDebug::Log("PopupClose");
    auto* m = Main();
    if (!m) return;
    Show(m->refPopups, false);
    // The mode choice is the one menu screen opened here with the banner on, so closing a popup
    // over it brings the banner back, while over other screens it stays off.
    if (m->refMode && m->refMode->activeInHierarchy()) Banner(true);
}

void UIHelper::GiftsMenu() {
    MnDebug::Log("GiftsMenu");
    PopupArea("Gifts", &MnUiMain::refPopupGifts);
}

void UIHelper::FlagsMenu() {
    MnDebug::Log("FlagsMenu");
    PopupArea("Flags", &MnUiMain::refPopupFlags);
}

// The store and the games service come later: these only say so.
void UIHelper::StoreButton() {
    MnDebug::Log("StoreButton");
    PopupArea("Store", &MnUiMain::refPopupStore);
    // Amounts and prices are filled each time the store opens.
    auto* m = Main();
    if (auto* screen = m && m->refPopupStore ? m->refPopupStore->GetComponent<UIStore>() : nullptr) screen->Prepare();
}
void UIHelper::OfferMenu() { MnDebug::Log("OfferMenu"); }
void UIHelper::LoginButton() { MnDebug::Log("LoginButton"); }
void UIHelper::FacebookButton() { MnDebug::Log("FacebookButton"); }
void UIHelper::Connect() { MnDebug::Log("Connect"); }
void UIHelper::LeaderboardButton() { MnDebug::Log("LeaderboardButton"); }
void UIHelper::GarageButton() {
    MnDebug::Log("GarageButton");
    // Back goes through MainMenuButton rather than SetMainMenu because that one also closes the
    // garage and resets the selection.
    OnBackButton = [] { MainMenuButton(); };
    ShowScreens(&MnUiMain::refGeneral);
    if (auto* garage = MnUiGarage::Find()) garage->OpenGarage();
}

void UIHelper::OtherGamesButton() {
    MnDebug::Log("OtherGamesButton");
    OpenLink(&Utilities::Settings::urlOtherGames);
}

void UIHelper::PlayNowButton() {
    MnDebug::Log("PlayNowButton");
    OpenLink(&Utilities::Settings::urlPlayNow);
}

void UIHelper::Unpause() { MnTime::SetPause(false, true); }

void UIHelper::GiftReceived() {
    Player::ins().GiftCount += 1;
    Player::Save(false, false);
}

void UIHelper::RestorePurchases() {
    // The outcome shows once, when the store has finished restoring; nothing is claimed up front.
    if (auto* store = StoreManager::store()) store->RestorePurchases();
    else MnDebug::Log("RestorePurchases: no store");
}

void UIHelper::HomeButton() {
    MnDebug::Log("HomeButton");
    if (auto* arena = MnArena::Find()) {
        // Set before LeaveArena, so whatever that call triggers already finds the arena finished.
        arena->isFinished = true;
        arena->LeaveArena();
    }
    LoadMenuScene();
    // The back slots are static, so what is set here outlasts the scene change.
    MainMenuButton();
}

void UIHelper::AgainButton() {
    MnDebug::Log("AgainButton");
    if (auto* arena = MnArena::Find()) arena->isFinished = true;
    if (auto* photon = MnPhoton::Find()) photon->LeaveRoom();
    std::string mode = Mode();
    auto* wallet = MnPlayer::Find();
    if (mode != "Arena") {
        // Energy counts only in Career: with 1 the race restarts, with 0 or without a wallet the
        // player is sent to the level board, and another mode restarts either way.
        if ((wallet && wallet->playerSave.energy != 0) || mode != "Career") {
            LoadRacingLevel();
        } else {
            // Comes before the popup because it leads through CareerButton to DisableAll, which
            // would otherwise run after the popup was shown.
            NextLevelButton();
            LevelInfoPopup();
        }
        return;
    }
    if (!ArenaCashOk()) return;
    auto* assets = MnAssets::Find();
    std::string name = assets ? assets->gameMode.SceneName() : std::string();
    // This path does not use LoadRacingLevel, so the menu is not hidden and the room size is not
    // set again here.
    if (auto* loader = MnLoader::Find()) loader->LoadLevel(name, true);
    else Engine::SceneManager::LoadScene(name);
}

void UIHelper::NextLevelButton() {
    MnDebug::Log("NextLevelButton");
    if (Mode() == "Career") CareerButton();
    else ModeButton();
    if (auto* photon = MnPhoton::Find()) photon->LeaveRoom();
    LoadMenuScene();
}

void UIHelper::GoldenStartButton() {
    MnDebug::Log("GoldenStartButton");
    auto* wallet = MnPlayer::Find();
    // Energy is not looked at: one gold is enough to start. If the wallet is missing or refuses,
    // the level popup closes instead.
    if (wallet && wallet->AddGold(-1, false, 0)) LoadRacingLevel();
    else if (auto* m = Main()) Show(m->refPopupLevelInfo, false);
}

void UIHelper::ContinueYesButton() {
    MnDebug::Log("ContinueYesButton");
    auto* wallet = MnPlayer::Find();
    if (wallet && wallet->AddGold(-1, false, 0)) ContinueSucceed();
}

void UIHelper::ContinueNoButton() {
    MnDebug::Log("ContinueNoButton");
    if (auto* score = MnUiScore::Find()) score->CloseContinueWindow(false);
}

void UIHelper::ContinueWatchButton() {
    MnDebug::Log("ContinueWatchButton");
    Engine::Ref<UIHelper> self(this);
    if (showRewarded) showRewarded([self] {
        // self is tested when the reward arrives and again half a second later, as the component
        // can be gone at either moment.
        if (self) self->Invoke("ContinueSucceed", [self] {
            if (self) self->ContinueSucceed();
        }, 0.5f);
    });
}

void UIHelper::ContinueSucceed() {
    MnDebug::Log("ContinueSucceed");
    // Without the arena's own avatar or its ghost effect the car goes on without ghost time.
    auto* arena = MnArena::Find();
    auto* avatar = arena && arena->myAvatar ? arena->myAvatar->gameObject() : nullptr;
    auto* ghost = avatar ? avatar->GetComponentInChildren<GhostEffect>(true) : nullptr;
    // Set before the window closes and the pause is lifted, so the car already has its ghost time
    // when the race runs on.
    if (ghost) ghost->SetGhostTime(2);
    else MnDebug::Log("ContinueSucceed: no ghost effect, no ghost time");
    if (auto* score = MnUiScore::Find()) score->CloseContinueWindow(true);
    MnTime::SetPause(false, false);
}

void UIHelper::ScoreWindowWatch() {
    MnDebug::Log("ScoreWindowWatch");
    WatchVideo();
}

void UIHelper::WatchVideo() {
    // On the result screen the video pays the wheel: the button goes on the frame of the press,
    // the draw still waits for the swing's end, and the payment waits for the draw.
    if (auto* score = MnUiScore::Find()) {
        MnDebug::Log("WatchVideo");
        if (score->rewardedAdsClicked) return;
        // Raised before the advert is requested, so a second press ends at the check above and
        // does not ask for another video.
        score->rewardedAdsClicked = true;
        if (score->adsButton) score->adsButton->SetActive(false);
        if (showRewarded) showRewarded([] {
            if (auto* s = MnUiScore::Find()) s->PayWheel();
        });
        return;
    }
    StartCoroutine(WatchVideoTask());
}

Engine::Routine UIHelper::WatchVideoTask() {
    MnDebug::Log("WatchVideo");
    // From the menu a video pays 500.
    co_await Engine::NextFrame();
    if (!showRewarded) co_return;
    Engine::Ref<UIHelper> self(this);
    showRewarded([self] {
        if (!self) return;
        // The 500 arrives one second after the reward; the wallet is found at that moment, not
        // when the video was started.
        self->Invoke("RewardCash", [] {
            if (auto* wallet = MnPlayer::Find()) wallet->AddCash(500, true, 1, true);
        }, 1);
    });
}

void UIHelper::SocialGift(bool& flag, const std::string& url) {
    // A raised flag ends the call here, so a gift already taken neither opens the link nor pays
    // again.
    if (flag) return;
    Engine::Sdk::LinkOpener::Open(url);
    if (auto* wallet = MnPlayer::Find()) wallet->AddGold(2, true, 1);
    // Raised before GiftReceived, whose Player::Save then comes after both the flag and the new
    // gift count. The callers pass flags that live in Player.
    flag = true;
    GiftReceived();
}

void UIHelper::FacebookLike() {
    MnDebug::Log("FacebookLike");
    auto* s = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
    SocialGift(Player::ins().g1, s ? s->urlFacebook : std::string());
}

void UIHelper::TweetUs() {
    MnDebug::Log("TweetUs");
    auto* s = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
    SocialGift(Player::ins().g2, s ? s->urlTwitter : std::string());
}

void UIHelper::YoutubeSubscribe() {
    MnDebug::Log("YoutubeSubscribe");
    auto* s = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
    SocialGift(Player::ins().g3, s ? s->urlYoutube : std::string());
}

} // namespace Game
