#pragma once
// The store over the app store's in-app purchasing (Services::Purchasing()).
#include <string>

#include "engine/sdk/Purchasing.h"
#include "game/frontend/StoreBase.h"

namespace Game {

class StoreManagerIAP : public StoreBase {
public:
    Engine::Sdk::IPurchasing* controller = nullptr;

    void Init(StoreManager* manager, bool debugLogs) override;
    void BuyProduct(const std::string& productId, std::function<void(const std::string&)> onSuccess) override;
    void RestorePurchases() override;
    void CheckSubscriptions(bool firstBuy, std::function<void(bool)> onComplete) override;

    // The purchasing service's answers.
    void OnInitialized();
    void OnInitializeFailed(Engine::Sdk::InitializationFailureReason reason, const std::string& message);
    Engine::Sdk::PurchaseProcessingResult ProcessPurchase(const Engine::Sdk::Product& product);
    void OnPurchaseFailed(const Engine::Sdk::Product& product, Engine::Sdk::PurchaseFailureReason reason);
    void OnDeferredPurchase(const Engine::Sdk::Product& product);
    void OnTransactionsRestored(bool success);

    // Runs once the games service is ready (at once when its adapter is absent).
    void BuyWhenReady(const std::string& productId);

private:
    void SendAnalytics(const std::string& productId, const StoreProduct* product, Engine::Sdk::ProductType type);

    Engine::Sdk::IPurchasing* purchasing_ = nullptr;
    std::string successFor_;  // the product OnPurchaseSuccess was stored for
};

} // namespace Game
