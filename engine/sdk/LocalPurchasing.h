#pragma once
// Purchasing on this desktop: the store is there and signed in, purchases go through at once
// (or as scripted), and what the player owns is kept in the data folder.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/sdk/LocalStore.h"
#include "engine/sdk/Purchasing.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalPurchasing : public IPurchasing {
public:
    static constexpr const char* kOwnedFile = "owned";
    static constexpr const char* kCounterFile = "transactions";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Outcome {
        enum Kind { Succeed, Fail, Defer } kind = Succeed;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };

    // What tests and odd set-ups change; the defaults are a healthy store.
    struct Script {
        bool storeAvailable = true;
        bool signedIn = true;
        std::optional<InitializationFailureReason> initializeFailure;
        std::deque<Outcome> purchases;  // taken one per purchase; empty: succeed
        bool restoreFails = false;
        std::map<std::string, std::string> prices;  // product id to price text
        std::chrono::seconds subscriptionPeriod = std::chrono::hours(24 * 30);
    };

    LocalPurchasing(std::filesystem::path folder, SdkDispatcher& dispatcher = SdkDispatcher::Main(),
                    Clock clock = nullptr);

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }
    // A deferred purchase is paid: the listener's ProcessPurchase runs for it.
    void CompleteDeferred(const std::string& productId);
    // The player cancels a subscription in the store: it runs out at the end of its period.
    void CancelSubscription(const std::string& productId);

    std::string StoreName() const override { return "GooglePlay"; }
    bool IsStoreAvailable() const override { return script_.storeAvailable; }
    bool IsSignedIn() const override { return script_.signedIn; }
    void Initialize(std::vector<ProductDefinition> products, PurchaseListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override;
    std::optional<Product> WithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload = {}) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool success)> done) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const override;

private:
    // One purchase the store knows of: owned, waiting for a confirm, or deferred.
    struct Record {
        std::string id;
        std::string transactionId;
        std::int64_t purchaseTime = 0;  // seconds since 1970
        std::string payload;
        bool confirmed = false;
        bool deferred = false;
        bool cancelled = false;
    };

    void Load();
    void Save() const;
    Product Make(const ProductDefinition& def) const;
    const ProductDefinition* Find(const std::string& id) const;
    Record* RecordOf(const std::string& id);
    const Record* RecordOf(const std::string& id) const;
    void Deliver(const std::string& id);
    void Fail(const std::string& id, PurchaseFailureReason reason);
    std::string Receipt(const Record& r) const;
    std::chrono::system_clock::time_point Now() const;

    LocalStore store_;
    SdkDispatcher& dispatcher_;
    Clock clock_;
    Script script_;
    SdkCallLog calls_;
    PurchaseListener listener_;
    std::vector<ProductDefinition> catalogue_;
    std::vector<Record> records_;
    bool initialized_ = false;
    int nextTransaction_ = 1;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
