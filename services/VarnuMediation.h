#pragma once
// The advert mediation stand-in: interstitials and rewarded videos "play" at once and are
// logged; a rewarded video pays its action when one is available.
#include <functional>

#include "utilities/core/SingletonDD.h"

namespace Services {

class VarnuMediation : public Utilities::SingletonDD<VarnuMediation> {
    ROADVEX_TYPE(VarnuMediation)
public:
    bool isAdDisabled = false;
    bool rewardedAvailable = true;  // scripted outcome of the stand-in
    std::function<void()> rewardedAction;

    void Awake() override;
    void OnDestroy() override;
    void ShowInterstitial();
    void ShowRewarded(std::function<void()> action);
};

} // namespace Services
