/*
 * Fills StoreManager's static callbacks with lambdas that forward to the services. They capture
 * nothing, so no service has to exist yet when the hooks are installed, and installing again just
 * replaces them.
 */
#include "content/StoreHooks.h"

#include "engine/core/Log.h"
#include "game/frontend/StoreManager.h"
#include "services/FB.h"
#include "services/PurchaseResults.h"
#include "services/SocialManager.h"
#include "services/VarnuMediation.h"

namespace Content {

using Game::StoreManager;

void InstallStoreHooks() {
    // Each adapter is looked up when used: one that is absent then is skipped with a log line.
    StoreManager::socialInitialized = [](std::function<void()> then) {
        // The caller's next step travels in then: SocialManager is handed it when there is one,
        // otherwise it runs at once, so a missing service does not hold the purchase up.
        if (auto* social = Services::SocialManager::Find()) return social->IsInitialized(then);
        Engine::Debug::Log("StoreManager: no SocialManager; buying without it");
        then();
    };
    StoreManager::socialSignedIn = [] { return Services::SocialManager::SignedIn(); };
    StoreManager::storeSectionEvent = [](const std::string& parameter, const std::string& value) {
        if (auto* analytics = Services::FB::Analytics("StoreSection")) analytics->LogCustomEvent("StoreSection", {{parameter, value}});
    };
    StoreManager::nonConsumableSuccess = [](const std::string& marketId) { Services::MnProducts::NonConsumableSuccess(marketId); };
    StoreManager::adDisable = [](bool disabled) {
        if (auto* ads = Services::VarnuMediation::ins.Get()) ads->AdDisable(disabled);
        else Engine::Debug::Log("StoreManager: no VarnuMediation; adverts left as they are");
    };
    StoreManager::restoreSuccessPopup = [](bool success) {
        // Both outcomes are passed on, a failed restore too; without MnPurchase the log line is
        // the only trace this hook leaves.
        if (auto* purchase = Services::MnPurchase::Find()) purchase->RestoreSuccessPopup(success);
        else Engine::Debug::Log("StoreManager: no MnPurchase; restore result " + std::string(success ? "success" : "failure") + " not shown");
    };
}

} // namespace Content
