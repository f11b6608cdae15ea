#pragma once
// What the game asks of the advert mediation, which lives in the services layer above it: the
// mediation fills these when it comes to life. Empty links show nothing and pay nothing.
#include <functional>

namespace Game {

struct AdsLink {
    static inline std::function<void()> showInterstitial;
    static inline std::function<void(std::function<void()>)> showRewarded;

    static void ShowInterstitial() {
        if (showInterstitial) showInterstitial();
    }
    static void ShowRewarded(std::function<void()> action) {
        if (showRewarded) showRewarded(std::move(action));
    }
};

} // namespace Game
