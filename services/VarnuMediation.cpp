#include "services/VarnuMediation.h"

#include "engine/core/Log.h"
#include "game/core/AdsLink.h"

namespace Services {

void VarnuMediation::Awake() {
    Engine::Ref<VarnuMediation> self(this);
    Game::AdsLink::showInterstitial = [self] {
        if (self) self->ShowInterstitial();
    };
    Game::AdsLink::showRewarded = [self](std::function<void()> action) {
        if (self) self->ShowRewarded(std::move(action));
    };
}

void VarnuMediation::OnDestroy() {
    Game::AdsLink::showInterstitial = nullptr;
    Game::AdsLink::showRewarded = nullptr;
}

void VarnuMediation::ShowInterstitial() {
    if (isAdDisabled) return;
    Engine::Debug::Log("Mediation: ShowInterstitial");
}

void VarnuMediation::ShowRewarded(std::function<void()> action) {
    rewardedAction = std::move(action);
    Engine::Debug::Log("Mediation: ShowRewarded");
    if (!rewardedAvailable) {
        Engine::Debug::Log("Mediation: no rewarded video available");
        return;
    }
    Engine::Debug::Log("Mediation: rewarded 1 Reward");
    auto run = std::move(rewardedAction);
    rewardedAction = nullptr;
    try {
        if (run) run();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Mediation: rewarded action failed: ") + e.what());
        rewardedAction = run;
    }
}

} // namespace Services
