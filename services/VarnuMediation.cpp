/*
 * Turns calls from the game's screens into requests to the ads network, and the network's events
 * into muted music, reloads and rewards. Awake installs static hooks in UIHelper, through which
 * screens reach the instance held in ins; Start subscribes to the events before it initialises the
 * network. A request and its outcome are separate calls, so fields carry the state between them:
 * rewardedAction holds the pending reward, waitingForReady_ a postponed interstitial and muted_
 * whether an advert has silenced the music. The lifecycle methods do nothing in an instance that
 * is not the one in ins.
 */
#include "services/VarnuMediation.h"


#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
#include "engine/window/Screen.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/Player.h"
#include "game/frontend/UIHelper.h"
#include "services/KeepFirst.h"
#include "services/SettingsManager.h"
#include "utilities/core/MonoExtensions.h"

namespace Services {

using Engine::Debug;
using Engine::Sdk::AdError;
using Engine::Sdk::AdPlacement;
using Engine::Sdk::BannerPosition;
using Engine::Sdk::BannerSize;

namespace {
Engine::Sdk::IAds& Ads() { return Engine::Sdk::Services::Ads(); }
void Log(const std::string& line) { Debug::Log("Mediation: " + line); }
std::string Describe(const AdError& e) { return std::to_string(e.code) + " " + e.description; }
} // namespace

// Either switch alone blocks adverts: the flag in this component or adsEnabled in the settings.
// With no settings manager or settings object, only isAdDisabled decides.
bool VarnuMediation::AdsAllowed() const {
    auto* manager = Utilities::SettingsManager::ins();
    auto* settings = manager ? manager->settings() : nullptr;
    return !isAdDisabled && (!settings || settings->adsEnabled);
}

void VarnuMediation::Awake() {
    if (!KeepFirst(this, ins)) return;
    lastFreeAdd = Engine::Time::realtimeSinceStartup();
    Engine::Screen::sleepTimeout = Engine::Screen::kNeverSleep;
    isAdDisabled = Game::Player::ins().Store.AdDisabled;
    // The hooks are static and capture nothing. Each looks ins up when it is called, so a call
    // made while there is no instance does nothing.
    Game::UIHelper::banner = [](bool on) {
        if (auto* m = ins.Get()) on ? m->ShowBanner() : m->HideBanner();
    };
    Game::UIHelper::showRewarded = [](std::function<void()> reward) {
        if (auto* m = ins.Get()) m->ShowRewarded(std::move(reward));
    };
    Game::UIHelper::showInterstitial = [] {
        if (auto* m = ins.Get()) m->ShowInterstitial();
    };
}

void VarnuMediation::Start() {
    if (ins.Get() != this) return;
    Ads().SetClientSideCallbacks(true);
    // Listeners go in before Init, so an event raised during initialisation already finds them.
    Subscribe();
    // The network loads no rewarded video until initialised (a second call does nothing).
    Ads().Init("roadvex");
    if (AdsAllowed()) LoadInterstitial();
    // AdsAllowed is checked inside LoadBanner, half a second from now, so a change of the flag in
    // between still counts.
    Utilities::MonoExtensions::DelayedInvoke(this, [this] { LoadBanner(BannerPosition::Bottom); }, 0.5f);
}

void VarnuMediation::OnDestroy() {
    // A duplicate being destroyed must not clear the hooks or the mute that belong to the kept
    // instance.
    if (ins.Get() != this) return;
    // Whatever the advert left muted plays again.
    if (muted_) Game::MnSceneAudio::musicMuted = false;
    Game::UIHelper::banner = nullptr;
    Game::UIHelper::showRewarded = nullptr;
    Game::UIHelper::showInterstitial = nullptr;
}

void VarnuMediation::OnApplicationPause(bool paused) {
    if (ins.Get() == this) Ads().OnApplicationPause(paused);
}

void VarnuMediation::Subscribe() {
    auto& ads = Ads();
    // A banner that has loaded stays hidden until a screen asks for it.
    ads.onBannerLoaded.AddListener(this, [this] { Log("BannerAdLoadedEvent"); HideBanner(); });
    ads.onBannerLoadFailed.AddListener(this, [](AdError e) { Log("BannerAdLoadFailedEvent " + Describe(e)); });
    ads.onBannerClicked.AddListener(this, [] { Log("BannerAdClickedEvent"); });
    ads.onBannerScreenPresented.AddListener(this, [] { Log("BannerAdScreenPresentedEvent"); });
    ads.onBannerScreenDismissed.AddListener(this, [] { Log("BannerAdScreenDismissedEvent"); });
    ads.onBannerLeftApplication.AddListener(this, [] { Log("BannerAdLeftApplicationEvent"); });

    ads.onInterstitialReady.AddListener(this, [] { Log("InterstitialAdReadyEvent"); });
    ads.onInterstitialLoadFailed.AddListener(this, [](AdError e) { Log("InterstitialAdLoadFailedEvent " + Describe(e)); });
    ads.onInterstitialShowSucceeded.AddListener(this, [] { Log("InterstitialAdShowSucceededEvent"); });
    ads.onInterstitialShowFailed.AddListener(this, [](AdError e) { Log("InterstitialAdShowFailedEvent " + Describe(e)); });
    ads.onInterstitialClicked.AddListener(this, [] { Log("InterstitialAdClickedEvent"); });
    ads.onInterstitialOpened.AddListener(this, [this] { Log("InterstitialAdOpenedEvent"); MuteMusic(); });
    // Closing one interstitial requests the next, so that a later ShowInterstitial can find one
    // ready instead of having to wait.
    ads.onInterstitialClosed.AddListener(this, [this] {
        Log("InterstitialAdClosedEvent");
        RestoreMusic();
        LoadInterstitial();
    });

    ads.onRewardedVideoOpened.AddListener(this, [this] { Log("RewardedVideoAdOpenedEvent"); MuteMusic(); });
    ads.onRewardedVideoClosed.AddListener(this, [this] { Log("RewardedVideoAdClosedEvent"); RestoreMusic(); });
    ads.onRewardedVideoAvailabilityChanged.AddListener(this, [](bool available) {
        Log(std::string("RewardedVideoAvailabilityChangedEvent ") + (available ? "True" : "False"));
    });
    ads.onRewardedVideoStarted.AddListener(this, [] { Log("RewardedVideoAdStartedEvent"); });
    ads.onRewardedVideoEnded.AddListener(this, [] { Log("RewardedVideoAdEndedEvent"); });
    // The placement's amount and name are only logged; what the player receives is decided by the
    // action stored in ShowRewarded. It is cleared after it returns, so a second reward event
    // without a new request pays nothing.
    ads.onRewardedVideoRewarded.AddListener(this, [this](AdPlacement p) {
        Log("RewardedVideoAdRewardedEvent " + std::to_string(p.rewardAmount) + " " + p.rewardName);
        if (!rewardedAction) return;
        try {
            rewardedAction();
            rewardedAction = nullptr;
        } catch (const std::exception& e) {
            // The action stays: the next video that pays tries it again.
            Debug::LogError(std::string("Mediation: the reward failed: ") + e.what());
        }
    });
    ads.onRewardedVideoShowFailed.AddListener(this, [](AdError e) { Log("RewardedVideoAdShowFailedEvent " + Describe(e)); });
    ads.onRewardedVideoClicked.AddListener(this, [](AdPlacement p) { Log("RewardedVideoAdClickedEvent " + p.rewardName); });
}

void VarnuMediation::LoadInterstitial() { Ads().LoadInterstitial(); }

void VarnuMediation::ShowBanner() {
    if (!AdsAllowed()) return;
    Log("ShowBanner");
    Ads().DisplayBanner();
}

// Not gated by AdsAllowed, unlike ShowBanner, so a visible banner can still be hidden after
// adverts are switched off.
void VarnuMediation::HideBanner() {
    Log("HideBanner");
    Ads().HideBanner();
}

void VarnuMediation::LoadBanner(BannerPosition position) {
    if (!AdsAllowed()) return;
    Log("LoadBanner");
    Ads().LoadBanner(BannerSize::Smart, position);
}

void VarnuMediation::DestroyBanner() {
    Log("DestroyBanner");
    Ads().DestroyBanner();
}

// Shows an interstitial now if one is loaded; otherwise adds a one-time listener that shows it
// when the network reports it ready. This path requests no load itself: it relies on the one made
// in Start, after a close or in AdDisable.
void VarnuMediation::ShowInterstitial() {
    if (!AdsAllowed()) return;
    auto& ads = Ads();
    if (ads.IsInterstitialReady()) {
        ads.ShowInterstitial();
        return;
    }
    Log("Interstitial not ready");
    // A second call while waiting adds nothing: one advert when one is ready.
    if (waitingForReady_) return;
    waitingForReady_ = true;
    readyId_ = ads.onInterstitialReady.AddListener(this, [this] { IntersitialReadyAndShow(); });
    Log("Interstitial will show when ready");
}

void VarnuMediation::IntersitialReadyAndShow() {
    // Adverts may have been switched off between the request and the moment the interstitial
    // became ready, so the permission is checked again.
    if (!AdsAllowed()) return;
    auto& ads = Ads();
    // Without the removal, each later load would open an advert unasked, since closing an
    // interstitial loads another one and that raises the ready event again.
    if (waitingForReady_) ads.onInterstitialReady.RemoveListener(readyId_);
    waitingForReady_ = false;
    ads.ShowInterstitial();
}

// The action is stored before the video starts, because the reward arrives later through the
// rewarded event set up in Subscribe, not through a return value here.
void VarnuMediation::ShowRewarded(std::function<void()> action) {
    // Each request replaces the stored action, so an old one never pays for this video.
    rewardedAction = std::move(action);
    Log("ShowRewarded pressed");
    auto& ads = Ads();
    if (!ads.IsRewardedVideoAvailable()) {
        Log("Rewarded video not available");
        return;
    }
    ads.ShowRewardedVideo();
}

// Limits how often the free interstitial appears. The clock starts in Awake: a call 200 seconds
// later passes only with force and only if none has passed yet, while a call at 300 seconds passes
// either way. After that, force no longer shortens the wait.
void VarnuMediation::ShowFreeAdd(bool force) {
    float now = Engine::Time::realtimeSinceStartup();
    if (!(now - lastFreeAdd >= kFreeAdSeconds || (force && firstFreeAd))) return;
    firstFreeAd = false;
    // The interval restarts at the request, even if ShowInterstitial has to wait for an advert to
    // load.
    lastFreeAdd = now;
    ShowInterstitial();
    Log("ShowFreeAdd -> InMenuAdd");
}

// The flag is set first because AdsAllowed reads it. Passing false does not by itself bring
// adverts back: if the settings still forbid them, the banner is destroyed all the same. A banner
// loaded here stays hidden until ShowBanner is called.
void VarnuMediation::AdDisable(bool status) {
    isAdDisabled = status;
    if (!AdsAllowed()) {
        DestroyBanner();
        return;
    }
    LoadInterstitial();
    LoadBanner(BannerPosition::Bottom);
}

std::string VarnuMediation::GetAdvertiserID() { return Ads().GetAdvertiserId(); }

// Interstitials and rewarded videos share this pair. The muted_ guard makes a repeated opened
// event harmless, and lets RestoreMusic lift only a mute that was set here.
void VarnuMediation::MuteMusic() {
    if (muted_) return;
    muted_ = true;
    if (auto* player = Game::MnPlayer::Find()) musicValuePast = player->playerSave.music;
    // The static flag is set even when no audio component exists; SetNow is called only if there
    // is one.
    Game::MnSceneAudio::musicMuted = true;
    if (auto* audio = Game::MnSceneAudio::ins()) audio->SetNow(true);
}

void VarnuMediation::RestoreMusic() {
    if (!muted_) return;
    muted_ = false;
    Game::MnSceneAudio::musicMuted = false;
    if (auto* audio = Game::MnSceneAudio::ins()) audio->SetNow(true);
}

} // namespace Services
