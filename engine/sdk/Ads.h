#pragma once
// The ads mediation network as the game's mediation layer sees it: a banner, interstitials and
// rewarded videos, and their events. Events arrive on the main thread, each in its own frame.
#include <string>

#include "engine/core/Event.h"

namespace Engine::Sdk {

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };
enum class AdKind { Interstitial, RewardedVideo };

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

class IAds {
public:
    virtual ~IAds() = default;

    Event<> onBannerLoaded;
    Event<AdError> onBannerLoadFailed;
    Event<> onBannerClicked;
    Event<> onBannerScreenPresented;
    Event<> onBannerScreenDismissed;
    Event<> onBannerLeftApplication;

    Event<> onInterstitialReady;
    Event<AdError> onInterstitialLoadFailed;
    Event<> onInterstitialShowSucceeded;
    Event<AdError> onInterstitialShowFailed;
    Event<> onInterstitialClicked;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClosed;

    Event<> onRewardedVideoOpened;
    Event<> onRewardedVideoClosed;
    Event<bool> onRewardedVideoAvailabilityChanged;
    Event<> onRewardedVideoStarted;
    Event<> onRewardedVideoEnded;
    Event<AdPlacement> onRewardedVideoRewarded;
    Event<AdError> onRewardedVideoShowFailed;
    Event<AdPlacement> onRewardedVideoClicked;

    virtual void Init(const std::string& appKey) = 0;
    // Rewards are reported by the client, not by a server call-back.
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual std::string GetAdvertiserId() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement = {}) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement = {}) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement = {}) = 0;
};

} // namespace Engine::Sdk
