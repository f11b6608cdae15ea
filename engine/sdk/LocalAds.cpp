/*
 * Plays an advert network without one: IAds calls go into the call log, and their outcomes are
 * posted through Later and reach the game as events. Banner visibility is worked out from two
 * flags, loaded and wanted, and passed to the presenter only when it changes. Both full-screen
 * kinds share showing_, so one advert runs at a time, and its close callback starts the closing
 * events. Rewarded videos reload themselves after Init and after each close, while an interstitial
 * needs LoadInterstitial before each show.
 */
#include "engine/sdk/LocalAds.h"

#include <utility>

namespace Engine::Sdk {
namespace {
const char* SizeName(BannerSize s) {
    switch (s) {
    case BannerSize::Banner: return "Banner";
    case BannerSize::Large: return "Large";
    case BannerSize::Rectangle: return "Rectangle";
    case BannerSize::Smart: return "Smart";
    }
    return "Banner";
}
const char* PositionName(BannerPosition p) { return p == BannerPosition::Top ? "Top" : "Bottom"; }
}

LocalAds::LocalAds(SdkDispatcher& dispatcher, std::string advertiserId)
    : dispatcher_(dispatcher), advertiserId_(std::move(advertiserId)) {}

void LocalAds::SetPresenter(std::shared_ptr<IAdPresenter> presenter) { presenter_ = std::move(presenter); }

void LocalAds::Init(const std::string& appKey) {
    calls_.Record("Init(" + appKey + ")");
    // A repeated Init is still recorded but starts no second rewarded load.
    if (initialized_) return;
    initialized_ = true;
    LoadRewarded();
}

std::string LocalAds::GetAdvertiserId() const {
    calls_.Record("GetAdvertiserId");
    return advertiserId_;
}

bool LocalAds::IsInterstitialReady() const {
    calls_.Record("IsInterstitialReady");
    return interstitialReady_;
}

bool LocalAds::IsRewardedVideoAvailable() const {
    calls_.Record("IsRewardedVideoAvailable");
    return rewardedAvailable_;
}

void LocalAds::SetClientSideCallbacks(bool on) { calls_.Record(std::string("SetClientSideCallbacks(") + (on ? "true" : "false") + ")"); }

void LocalAds::OnApplicationPause(bool paused) { calls_.Record(std::string("OnApplicationPause(") + (paused ? "true" : "false") + ")"); }

// The script and the flag are read when the delay is over, not when the load is asked for. Two
// loads under way at once therefore announce one video, and a script without videos raises no
// event.
void LocalAds::LoadRewarded() {
    Later([this] {
        if (!script_.rewardedAvailable || rewardedAvailable_) return;
        rewardedAvailable_ = true;
        onRewardedVideoAvailabilityChanged.Invoke(true);
    }, script_.loadSeconds);
}

// Spends one scripted failure per call: with showFailures at 2, two calls return true and the
// third false.
bool LocalAds::TakeShowFailure() {
    if (script_.showFailures <= 0) return false;
    --script_.showFailures;
    return true;
}

// A banner wanted before it is loaded, or loaded but hidden, counts as not visible. Repeated calls
// with the same result never reach the presenter.
void LocalAds::ApplyBanner() {
    bool visible = bannerLoaded_ && bannerWanted_;
    if (visible == bannerVisible_) return;
    bannerVisible_ = visible;
    if (presenter_) presenter_->SetBannerVisible(visible, bannerPosition_);
}

void LocalAds::LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    calls_.Record(std::string("LoadBanner(") + SizeName(size) + ", " + PositionName(position) +
                  (placement.empty() ? "" : ", " + placement) + ")");
    bannerPosition_ = position;
    Later([this] {
        // A failed load leaves the banner flags as they were.
        if (script_.bannerLoadFailures > 0) {
            --script_.bannerLoadFailures;
            onBannerLoadFailed.Invoke(AdError{kNoFillCode, "No banner to load"});
            return;
        }
        // Like the network's own, a loaded banner shows itself unless it is hidden.
        bannerLoaded_ = true;
        bannerWanted_ = true;
        // Shown before the event, so a handler that calls HideBanner has the last word.
        ApplyBanner();
        onBannerLoaded.Invoke();
    }, script_.loadSeconds);
}

void LocalAds::DisplayBanner() {
    calls_.Record("DisplayBanner");
    bannerWanted_ = true;
    ApplyBanner();
}

void LocalAds::HideBanner() {
    calls_.Record("HideBanner");
    bannerWanted_ = false;
    ApplyBanner();
}

void LocalAds::DestroyBanner() {
    calls_.Record("DestroyBanner");
    // Unlike HideBanner this forgets the load too, so DisplayBanner alone cannot bring the banner
    // back.
    bannerLoaded_ = false;
    bannerWanted_ = false;
    ApplyBanner();
}

void LocalAds::LoadInterstitial() {
    calls_.Record("LoadInterstitial");
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    Later([this] {
        // Cleared before either event, so a failure handler can ask for the next load at once.
        interstitialLoading_ = false;
        if (script_.interstitialLoadFailures > 0) {
            --script_.interstitialLoadFailures;
            onInterstitialLoadFailed.Invoke(AdError{kNoFillCode, "No interstitial to load"});
            return;
        }
        interstitialReady_ = true;
        onInterstitialReady.Invoke();
    }, script_.loadSeconds);
}

void LocalAds::ShowInterstitial(const std::string& placement) {
    calls_.Record("ShowInterstitial(" + placement + ")");
    // TakeShowFailure comes last because it counts down: a show refused for another reason must
    // not spend a scripted failure. A refusal keeps a loaded interstitial ready.
    if (!interstitialReady_ || showing_ || TakeShowFailure()) {
        Later([this] { onInterstitialShowFailed.Invoke(AdError{kNoFillCode, "No interstitial to show"}); });
        return;
    }
    // Changed during the call, not in the posted steps, so a second show right after this one is
    // refused.
    interstitialReady_ = false;
    showing_ = true;
    Later([this] { onInterstitialOpened.Invoke(); });
    Later([this, placement] {
        onInterstitialShowSucceeded.Invoke();
        // The weak pointer is tested before this is touched, and the flag is shared because copies
        // of the callback must agree on the first close.
        auto closed = [this, life = std::weak_ptr<int>(life_), once = std::make_shared<bool>(false)](bool) {
            // A presenter may outlive us or call twice; only the first close counts.
            if (life.expired() || std::exchange(*once, true)) return;
            Later([this] {
                // Freed before the event, so a handler can show another advert straight away.
                showing_ = false;
                onInterstitialClosed.Invoke();
            });
        };
        if (presenter_) presenter_->ShowFullScreen(AdKind::Interstitial, placement, closed);
        else Later([closed] { closed(true); }, script_.showSeconds);
    });
}

void LocalAds::ShowRewardedVideo(const std::string& placement) {
    calls_.Record("ShowRewardedVideo(" + placement + ")");
    if (!rewardedAvailable_ || showing_ || TakeShowFailure()) {
        Later([this] { onRewardedVideoShowFailed.Invoke(AdError{kNoFillCode, "No rewarded video to show"}); });
        return;
    }
    rewardedAvailable_ = false;
    showing_ = true;
    // The reward is fixed when the show starts, so later script changes do not alter it. Only the
    // reward gets the default name; the presenter still receives the empty placement.
    AdPlacement reward{placement.empty() ? "DefaultRewardedVideo" : placement, script_.rewardName, script_.rewardAmount};
    Later([this] { onRewardedVideoOpened.Invoke(); });
    Later([this] { onRewardedVideoAvailabilityChanged.Invoke(false); });
    Later([this, placement, reward] {
        onRewardedVideoStarted.Invoke();
        auto closed = [this, reward, life = std::weak_ptr<int>(life_), once = std::make_shared<bool>(false)](bool watchedToEnd) {
            if (life.expired() || std::exchange(*once, true)) return;
            // A video closed early skips the ended and rewarded events and goes straight to
            // closed.
            if (watchedToEnd) {
                Later([this] { onRewardedVideoEnded.Invoke(); });
                Later([this, reward] { onRewardedVideoRewarded.Invoke(reward); });
            }
            Later([this] {
                showing_ = false;
                onRewardedVideoClosed.Invoke();
                LoadRewarded();
            });
        };
        if (presenter_) presenter_->ShowFullScreen(AdKind::RewardedVideo, placement, closed);
        else Later([closed] { closed(true); }, script_.showSeconds);
    });
}

} // namespace Engine::Sdk
