#pragma once
// The game's layer over the ads network: the menus' bottom banner, the result screen's
// interstitial and the rewarded videos that pay. Music is muted while a full-screen advert runs,
// and the no-ads purchase keeps banner and interstitials away (rewarded videos still play).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/sdk/Ads.h"

namespace Services {

class VarnuMediation : public Engine::Component {
    ROADVEX_TYPE(VarnuMediation)
public:
    static constexpr float kFreeAdSeconds = 300;

    static inline Engine::Ref<VarnuMediation> ins;
    static inline bool adCanvasShowed = false;  // kept for screens

    float lastFreeAdd = 0;
    bool firstFreeAd = true;
    bool isAdDisabled = false;
    std::function<void()> rewardedAction;
    float musicValuePast = 0;

    bool AdsAllowed() const;

    void ShowBanner();
    void HideBanner();
    void LoadBanner(Engine::Sdk::BannerPosition position);
    void DestroyBanner();
    void ShowInterstitial();
    void IntersitialReadyAndShow();
    void ShowRewarded(std::function<void()> action);
    void ShowFreeAdd(bool force);
    void AdDisable(bool status);
    std::string GetAdvertiserID();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void LoadInterstitial();
    void MuteMusic();
    void RestoreMusic();

    std::vector<std::function<void()>> unsubscribe_;
    bool waitingForReady_ = false;
    Engine::Event<>::Id readyId_{};
    bool muted_ = false;
};

} // namespace Services
