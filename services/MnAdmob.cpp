/*
 * Counts advert requests and spends a loaded advert on the request that reaches the limit; the
 * loaded callback sets adReady, and a show clears it.
 */
#include "services/MnAdmob.h"

#include "game/core/MnDebug.h"

namespace Services {

using Game::MnDebug;

void MnAdmob::InitAd() { MnDebug::Log("InitAd"); }

// Logs only while no advert is ready; this build loads none.
void MnAdmob::LoadAd() {
    if (!adReady) MnDebug::Log("LoadAd");
}

void MnAdmob::ShowCountedAd() {
    MnDebug::Log("ShowCountedAd");
    // With maxCount 2 and no advert ready, the count stays at 2 and the third request tries again.
    if (++currentCount >= maxCount) ShowAd();
}

void MnAdmob::ShowAd() {
    MnDebug::Log("ShowAd");
    if (!adReady) return;
    adReady = false;
    currentCount = 0;
}

void MnAdmob::StartAd() { MnDebug::Log("StartAd"); }
void MnAdmob::HandleOnInterstitialClosed() { MnDebug::Log("HandleOnInterstitialClosed"); }
void MnAdmob::HandleOnInterstitialLoadFail() { MnDebug::Log("HandleOnInterstitialLoadFail"); }

void MnAdmob::HandleOnInterstitialLoaded() {
    MnDebug::Log("HandleOnInterstitialLoaded");
    adReady = true;
}

} // namespace Services
