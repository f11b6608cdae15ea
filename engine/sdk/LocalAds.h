#pragma once
// Adverts on this desktop: loads succeed after a moment, a full-screen advert "shows" through
// the presenter for a few seconds, rewarded videos pay. Every call is recorded and failures can
// be scripted.
#include <memory>

#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalAds : public IAds {
public:
    static constexpr int kNoFillCode = 509;

    struct Script {
        double loadSeconds = 0.5;
        double showSeconds = 3.0;        // the headless presenter's advert length
        int bannerLoadFailures = 0;      // the next N banner loads fail
        int interstitialLoadFailures = 0;
        bool rewardedAvailable = true;   // the network has rewarded videos to offer
        int showFailures = 0;            // the next N shows fail
        std::string rewardName = "Reward";
        int rewardAmount = 1;
    };

    explicit LocalAds(SdkDispatcher& dispatcher = SdkDispatcher::Main(), std::string advertiserId = "local-advertiser");

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }
    // A window's presenter (the UI); null returns to the headless one.
    void SetPresenter(std::shared_ptr<IAdPresenter> presenter);
    bool BannerVisible() const { return bannerVisible_; }
    bool Showing() const { return showing_; }

    void Init(const std::string& appKey) override;
    void SetClientSideCallbacks(bool on) override;
    std::string GetAdvertiserId() const override;
    void OnApplicationPause(bool paused) override;

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement = {}) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement = {}) override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement = {}) override;

private:
    void Later(std::function<void()> action, double delay = 0) { dispatcher_.Post(life_, std::move(action), delay); }
    bool TakeShowFailure();
    void LoadRewarded();
    void ApplyBanner();

    SdkDispatcher& dispatcher_;
    std::string advertiserId_;
    Script script_;
    mutable SdkCallLog calls_;  // questions are calls too
    std::shared_ptr<IAdPresenter> presenter_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    bool bannerVisible_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool showing_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
