#pragma once
// A counted-interstitial stand-in: counts requests and "shows" every maxCount-th one when an
// advert is ready. Each call writes its name to the debug log.
#include <cstdint>

#include "utilities/core/Singleton.h"

namespace Services {

class MnAdmob : public Utilities::Singleton<MnAdmob> {
    ROADVEX_TYPE(MnAdmob)
public:
    bool adReady = false;
    int32_t currentCount = 0;
    int32_t maxCount = 2;

    void InitAd();
    void LoadAd();
    void ShowCountedAd();
    void ShowAd();
    void StartAd();
    void HandleOnInterstitialClosed();
    void HandleOnInterstitialLoadFail();
    void HandleOnInterstitialLoaded();

    void Start() override { InitAd(); }
};

} // namespace Services
