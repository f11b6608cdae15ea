#pragma once
// The app store's in-app purchasing as the store code sees it: a product catalogue, purchases
// answered through a listener, restores, receipts and subscription information.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
const char* ProductTypeName(ProductType type);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  // store name ("GooglePlay") to that store's id
};

struct ProductMetadata {
    std::string title;
    std::string description;
    std::string priceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// The listener's answer to a purchase: granted (Complete) or kept for a later confirm (Pending).
enum class PurchaseProcessingResult { Complete, Pending };

struct SubscriptionInfo {
    std::string productId;
    std::chrono::system_clock::time_point purchaseDate;
    std::chrono::system_clock::time_point expireDate;  // also the next billing date
    bool isSubscribed = false;
    bool isExpired = false;
    bool isCancelled = false;
    bool isFreeTrial = false;
    bool isAutoRenewing = false;
    std::chrono::seconds remainingTime{0};
    bool isIntroductoryPricePeriod = false;
    std::string introductoryPrice;
};

// Every answer arrives on the main thread, each in its own frame.
struct PurchaseListener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    std::function<PurchaseProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
    std::function<void(const Product&)> onDeferredPurchase;  // waiting for the buyer (cash, approval)
};

class IPurchasing {
public:
    virtual ~IPurchasing() = default;

    virtual std::string StoreName() const = 0;
    virtual bool IsStoreAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void Initialize(std::vector<ProductDefinition> products, PurchaseListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual std::optional<Product> WithId(const std::string& id) const = 0;

    virtual void InitiatePurchase(const std::string& productId, const std::string& payload = {}) = 0;
    // Finishes a purchase the listener left Pending; until then it is offered again at start-up.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Offers every owned non-consumable and subscription to ProcessPurchase again, then `done`.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const = 0;
};

} // namespace Engine::Sdk
