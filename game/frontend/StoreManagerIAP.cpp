/*
 * Connects the purchasing service to the game's record of purchases. Init registers the active
 * products and a listener; OnInitialized then opens the store, requeues leftover receipts and
 * checks subscriptions. A purchase goes from BuyProduct through the games-service wait to
 * BuyWhenReady, and its result comes back through ProcessPurchase or OnPurchaseFailed.
 * ProcessPurchase saves the receipt first and leaves the goods to StoreManager's delayed grant.
 */
#include "game/frontend/StoreManagerIAP.h"

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/sdk/Services.h"
#include "game/core/Player.h"
#include "game/frontend/StoreManager.h"
#include "utilities/ui/UIManagerBase.h"

namespace Game {

using namespace Engine::Sdk;

void StoreManagerIAP::Init(StoreManager* m, bool logs) {
    manager = m;
    debugLogs = logs;
    Log("---> StoreManagerIAP-> Init()");
    purchasing_ = &Services::Purchasing();
    std::vector<ProductDefinition> defs;
    for (auto& p : manager->Products) {
        if (!p.isActive) continue;
        // One market id covers both shops: the rest of the game uses that id, and each shop gets
        // its own product id beside it.
        defs.push_back({p.marketId(), p.productType, {{"GooglePlay", p.googlePlayId}, {"AppleAppStore", p.appStoreId}}});
    }
    PurchaseListener listener;
    // The callbacks hold a bare this pointer, so this object has to live for as long as the
    // service may call them.
    listener.onInitialized = [this] { OnInitialized(); };
    listener.onInitializeFailed = [this](InitializationFailureReason r, const std::string& msg) { OnInitializeFailed(r, msg); };
    listener.processPurchase = [this](const Product& p) { return ProcessPurchase(p); };
    listener.onPurchaseFailed = [this](const Product& p, PurchaseFailureReason r) { OnPurchaseFailed(p, r); };
    listener.onDeferredPurchase = [this](const Product& p) { OnDeferredPurchase(p); };
    purchasing_->Initialize(std::move(defs), std::move(listener));
}

void StoreManagerIAP::OnInitialized() {
    Log("---> StoreManagerIAP-> OnInitialized: Starting");
    // The controller is the same service as purchasing_, but it is set only here, so a non-null
    // controller tells the other methods that initialisation succeeded.
    controller = purchasing_;
    // This has to come before the steps below: SetSubscription ignores an active subscription
    // while the flag is false, and Grant returns without granting.
    IsInited = true;
    Log("---> StoreManagerIAP-> OnInitialized: Finished");
    // Purchases paid in an earlier run whose grant never ran are granted now.
    for (auto& r : Player::ins().Store.PendingReceipts)
        if (auto* p = manager->FindByMarketId(r.marketId)) Buy(*p, r.transactionId);
    CheckSubscriptions(false, nullptr);
}

void StoreManagerIAP::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    std::string line = std::string("---> StoreManagerIAP-> OnInitializeFailed: InitializationFailureReason:") + InitializationFailureReasonName(reason);
    if (!message.empty()) line += "\nMessage: " + message;
    Log(line);
}

void StoreManagerIAP::OnDeferredPurchase(const Product& product) {
    Log("---> StoreManagerIAP-> OnDeferredPurchase: purchase of " + product.definition.id + " is deferred");
}

void StoreManagerIAP::BuyProduct(const std::string& productId, std::function<void(const std::string&)> onSuccess) {
    // The product id is kept beside the callback so that a purchase of something else, such as one
    // delivered late, does not trigger it. A call without a callback leaves the stored pair alone.
    if (onSuccess) {
        OnPurchaseSuccess = std::move(onSuccess);
        successFor_ = productId;
    }
    // The id is captured by value because the action may run long after this call, when sign-in
    // has finished.
    if (manager) manager->WaitForSocial([this, productId] { BuyWhenReady(productId); });
}

void StoreManagerIAP::BuyWhenReady(const std::string& productId) {
    // The adapter's answer, when there is one, replaces the service's own. The editor may buy
    // without signing in, but it still needs a controller.
    bool signedIn = StoreManager::socialSignedIn ? StoreManager::socialSignedIn() : (controller && controller->IsSignedIn());
    if (!controller || !(signedIn || Engine::Application::isEditor())) {
        Log("---> StoreManagerIAP-> BuyProductID FAIL. Not initialized.");
        return;
    }
    auto product = controller->WithId(productId);
    if (!product || !product->availableToPurchase) {
        Log("---> StoreManagerIAP-> BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    controller->InitiatePurchase(product->definition.id, "developerPayload");
}

PurchaseProcessingResult StoreManagerIAP::ProcessPurchase(const Product& product) {
    const std::string& id = product.definition.id;
    const StoreProduct* found = manager ? manager->FindByMarketId(id) : nullptr;
    // Answering Pending keeps a purchase the table cannot match from being reported as complete.
    if (!found) {
        Log("---> StoreManagerIAP-> ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
        return PurchaseProcessingResult::Pending;
    }
    // The receipt goes into the record before the store hears "complete": a kill before the
    // grant then finds it at the next start.
    auto& pending = Player::ins().Store.PendingReceipts;
    // The store may deliver one transaction more than once. A known id is not added again, and if
    // two grants are queued for it, the second finds no pending receipt and stops.
    bool known = false;
    for (auto& r : pending) known = known || r.transactionId == product.transactionId;
    if (!known) {
        pending.push_back({product.transactionId, id});
        if (!Player::Save(false, false)) {
            Engine::Debug::LogError("StoreManagerIAP: the receipt of " + id + " could not be saved; the purchase stays pending");
            // The new receipt is the last element, so this removes exactly what was added and
            // memory matches the record that was not saved.
            pending.pop_back();
            return PurchaseProcessingResult::Pending;
        }
    }
    Buy(*found, product.transactionId);
    // This fires once the receipt is saved, about a second before the grant, so the callback must
    // not expect the goods to be in the wallet yet.
    if (OnPurchaseSuccess && successFor_ == id) OnPurchaseSuccess(id);
    OnPurchaseSuccess = nullptr;
    successFor_.clear();
    SendAnalytics(id, found, product.definition.type);
    return PurchaseProcessingResult::Complete;
}

void StoreManagerIAP::SendAnalytics(const std::string& productId, const StoreProduct* product, ProductType type) {
    auto& send = StoreManager::storeSectionEvent;
    // Analytics are optional: with no adapter installed, nothing is sent and the purchase goes on
    // as usual.
    if (!send) return;
    send("PurchasedProductId", productId);
    if (product) {
        send("PurchasedProductName", product->name);
        send("PurchasedProductPrice", product->defaultPrice);
    }
    send("PurchasedProductType", ProductTypeName(type));
}

void StoreManagerIAP::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Log("---> StoreManagerIAP-> OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
        "', PurchaseFailureReason: " + PurchaseFailureReasonName(reason));
    // A callback kept past a failure would fire for some later, unrelated purchase.
    OnPurchaseSuccess = nullptr;
    successFor_.clear();
}

void StoreManagerIAP::RestorePurchases() {
    if (!controller) {
        Log("---> StoreManagerIAP-> RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (auto* ui = Utilities::UI::UIManagerBase::Find()) ui->ShowMessage(Engine::Localization::Get("PleaseWait"), "");
    Log("---> StoreManagerIAP-> RestorePurchases started ...");
    auto platform = Engine::Application::platform();
    if (platform != Engine::RuntimePlatform::Android && platform != Engine::RuntimePlatform::IPhonePlayer &&
        platform != Engine::RuntimePlatform::OSXPlayer) {
        Log("---> StoreManagerIAP-> RestorePurchases FAIL. Not supported on this platform. Current = " + std::to_string(int(platform)));
        return;
    }
    // The outcome arrives later through OnTransactionsRestored, and StoreManager takes the waiting
    // message down a second after that.
    controller->RestoreTransactions([this](bool success) { OnTransactionsRestored(success); });
}

void StoreManagerIAP::OnTransactionsRestored(bool success) {
    Log(std::string("---> StoreManagerIAP-> RestorePurchases continuing: ") + (success ? "True" : "False") +
        ". If no further messages, no purchases available to restore.");
    if (manager) manager->ShowRestoreResult(success);
}

// Goes through the products that have a receipt and sets the subscription flag from the service's
// information. The firstBuy argument is true after a grant and false at startup, so an ordinary
// start does not move the gift date back to the purchase.
void StoreManagerIAP::CheckSubscriptions(bool firstBuy, std::function<void(bool)> onComplete) {
    bool result = false;
    if (controller) {
        for (auto& p : controller->Products()) {
            if (!p.availableToPurchase || !p.hasReceipt) continue;
            if (p.definition.type != ProductType::Subscription) {
                Log("---> StoreManagerIAP-> The product is not a subscription product");
                continue;
            }
            auto info = controller->GetSubscriptionInfo(p.definition.id);
            if (!info) {
                Engine::Debug::LogError("StoreManagerIAP: no subscription information for " + p.definition.id);
                // Without information the product is passed over, so a failed query does not
                // switch a running subscription off.
                continue;
            }
            if (debugLogs) {
                Engine::Debug::Log("----------------------------SUBSCRIPTION-----------------------------");
                Engine::Debug::Log("product id: " + info->productId + " subscribed: " + (info->isSubscribed ? "True" : "False") +
                                   " expired: " + (info->isExpired ? "True" : "False") + " cancelled: " + (info->isCancelled ? "True" : "False") +
                                   " auto renewing: " + (info->isAutoRenewing ? "True" : "False") +
                                   " remaining: " + std::to_string(info->remainingTime.count()) + " s");
                Engine::Debug::Log("----------------------------------------------------------------------");
            }
            // Cancellation is logged but not tested here: a cancelled subscription counts until
            // the service reports it as ended.
            result = info->isSubscribed && !info->isExpired;
            SetSubscription(result);
            if (result && firstBuy) {
                auto seconds = std::chrono::duration_cast<std::chrono::seconds>(info->purchaseDate.time_since_epoch()).count();
                // Whole seconds since 1970 are turned into ticks and added to the tick count of
                // that epoch; fractions of a second are dropped. A purchase on 1 June puts the
                // first gift on 1 July, 30 days later.
                Engine::DateTime purchased(Engine::DateTime::UnixEpochTicks + seconds * Engine::DateTime::TicksPerSecond, Engine::DateTimeKind::Utc);
                // Set after SetSubscription, which in the editor writes a date counted from now;
                // this one, counted from the purchase, replaces it.
                Player::ins().Store.SubscriptionNextGiftTime = purchased.AddSeconds(30.0 * 86400.0);
                Player::Save(false, false);
            }
        }
    }
    if (onComplete) onComplete(result);
}

} // namespace Game
