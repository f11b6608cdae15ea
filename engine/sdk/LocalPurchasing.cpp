/*
 * Plays a store whose purchases live in records_ and are written to disk whenever they change.
 * Initialize supplies the catalogue and the listener and has to succeed before anything can be
 * bought. A purchase is saved as a record first and then handed to the listener by Deliver; the
 * answer Complete confirms it, and any other answer leaves it waiting for ConfirmPendingPurchase
 * or for the next Initialize. Deferred purchases stop before delivery until CompleteDeferred.
 * Confirming removes a consumable and marks other products as owned.
 */
#include "engine/sdk/LocalPurchasing.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine::Sdk {
using nlohmann::json;
using std::chrono::system_clock;

const char* ProductTypeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

LocalPurchasing::LocalPurchasing(std::filesystem::path folder, SdkDispatcher& dispatcher, Clock clock)
    : store_(std::move(folder)), dispatcher_(dispatcher), clock_(std::move(clock)) {
    // The price texts this desk store shows, from the table beside the product table.
    if (auto prices = Resources::LoadJson("Store/LocalPrices"); prices && prices->is_object())
        for (auto& [id, text] : prices->items())
            if (text.is_string()) script_.prices[id] = text.get<std::string>();
    Load();
}

// Purchase times and subscription periods both ask here, so a test clock moves them together.
system_clock::time_point LocalPurchasing::Now() const { return clock_ ? clock_() : system_clock::now(); }

void LocalPurchasing::Load() {
    records_.clear();
    // Consumables leave the owned list once used, so the counter is kept on its own: a
    // transaction id is never handed out twice.
    if (auto counter = store_.Read(kCounterFile)) {
        try {
            // stoi throws on text that is no number or does not fit an int, and the counter then
            // keeps its value. Zero and negative numbers become 1.
            nextTransaction_ = std::max(1, std::stoi(*counter));
        } catch (...) {
            Debug::LogWarning("Purchase counter file is unreadable; counting on from the owned products");
        }
    }
    auto text = store_.Read(kOwnedFile);
    if (!text) return;
    json doc = ParseJson(*text, nullptr, "owned products").value_or(json());
    if (!doc.is_array()) {
        // Keep the file for a look later; nothing owned is granted from it, and nothing is lost.
        auto aside = store_.MoveAside(kOwnedFile);
        Debug::LogError("Owned products file is unreadable; kept as " + (aside ? aside->string() : std::string("it was")));
        return;
    }
    for (auto& e : doc) {
        // An entry without a text id cannot be matched to a product and is skipped. Other fields
        // that are absent become empty, 0 or false.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) continue;
        Record r;
        r.id = e["id"].get<std::string>();
        r.transactionId = e.value("transactionId", std::string());
        r.purchaseTime = e.value("purchaseTime", std::int64_t{0});
        r.payload = e.value("payload", std::string());
        r.confirmed = e.value("confirmed", false);
        r.deferred = e.value("deferred", false);
        r.cancelled = e.value("cancelled", false);
        records_.push_back(std::move(r));
    }
    // Takes the higher of the two sources. Three records and a counter of 9 give 9; three records
    // without a counter file give 4.
    nextTransaction_ = std::max(nextTransaction_, static_cast<int>(records_.size()) + 1);
}

// Rewrites the whole list, so it must follow each change to records_.
void LocalPurchasing::Save() const {
    json doc = json::array();
    for (auto& r : records_)
        doc.push_back({{"id", r.id}, {"transactionId", r.transactionId}, {"purchaseTime", r.purchaseTime},
                       {"payload", r.payload}, {"confirmed", r.confirmed}, {"deferred", r.deferred},
                       {"cancelled", r.cancelled}});
    store_.Write(kOwnedFile, doc.dump(1));
}

// Knows catalogue ids only; WithId also takes store-specific ones. The pointer goes into
// catalogue_ and is good until Initialize replaces that list.
const ProductDefinition* LocalPurchasing::Find(const std::string& id) const {
    for (auto& d : catalogue_)
        if (d.id == id) return &d;
    return nullptr;
}

// A product has at most one record, because InitiatePurchase refuses a second, so the first match
// is enough. Adding or erasing records can invalidate the pointer; do not keep it across either.
LocalPurchasing::Record* LocalPurchasing::RecordOf(const std::string& id) {
    for (auto& r : records_)
        if (r.id == id) return &r;
    return nullptr;
}

const LocalPurchasing::Record* LocalPurchasing::RecordOf(const std::string& id) const {
    return const_cast<LocalPurchasing*>(this)->RecordOf(id);
}

// Payload is JSON dumped to text inside the outer JSON, so a reader has to parse it a second time.
std::string LocalPurchasing::Receipt(const Record& r) const {
    return json{{"Store", StoreName()},
                {"TransactionID", r.transactionId},
                {"Payload", json{{"productId", r.id}, {"purchaseTime", r.purchaseTime}, {"developerPayload", r.payload}}.dump()}}
        .dump();
}

// Builds a snapshot from the definition, the script's prices and the record. Later changes do not
// reach a Product already handed out.
Product LocalPurchasing::Make(const ProductDefinition& def) const {
    Product p;
    p.definition = def;
    auto sid = def.storeIds.find(StoreName());
    // A store id that is missing or empty falls back to the catalogue id.
    p.storeSpecificId = sid != def.storeIds.end() && !sid->second.empty() ? sid->second : def.id;
    p.availableToPurchase = true;
    auto price = script_.prices.find(def.id);
    p.metadata.priceString = price != script_.prices.end() ? price->second : "$0.99";
    p.metadata.isoCurrencyCode = "USD";
    try {
        // Parsing starts at the first digit and ends where the number does: "$4.99" gives 4.99,
        // and so does "4.99 USD". A text without digits, or a number out of range, gives 0.
        auto digits = p.metadata.priceString.find_first_of("0123456789");
        p.metadata.localizedPrice = digits == std::string::npos ? 0 : std::stod(p.metadata.priceString.substr(digits));
    } catch (...) {
        p.metadata.localizedPrice = 0;
    }
    p.metadata.title = def.id;
    p.metadata.description = def.id;
    // A deferred purchase is not paid yet and shows no receipt. A paid one has it even before it
    // is confirmed.
    if (const Record* r = RecordOf(def.id); r && !r->deferred) {
        p.hasReceipt = true;
        p.receipt = Receipt(*r);
        p.transactionId = r->transactionId;
    }
    return p;
}

void LocalPurchasing::Initialize(std::vector<ProductDefinition> products, PurchaseListener listener) {
    calls_.Record("Initialize(" + std::to_string(products.size()) + ")");
    // Catalogue and listener are in place when the call returns, so Products answers at once, but
    // buying is refused until the posted step sets initialized_.
    catalogue_ = std::move(products);
    listener_ = std::move(listener);
    dispatcher_.Post(life_, [this] {
        // The first reason found is reported: the scripted failure, then a closed store, then an
        // empty catalogue.
        std::optional<InitializationFailureReason> failure = script_.initializeFailure;
        if (!failure && !script_.storeAvailable) failure = InitializationFailureReason::PurchasingUnavailable;
        if (!failure && catalogue_.empty()) failure = InitializationFailureReason::NoProductsAvailable;
        if (failure) {
            if (listener_.onInitializeFailed) listener_.onInitializeFailed(*failure, "the store is not available");
            return;
        }
        initialized_ = true;
        // Told before the deliveries below, so the game hears that the store is ready before old
        // purchases arrive.
        if (listener_.onInitialized) listener_.onInitialized();
        // Purchases paid but never confirmed come back, as a real store does after a crash.
        for (auto& r : records_)
            if (!r.confirmed && !r.deferred && Find(r.id)) Deliver(r.id);
    });
}

std::vector<Product> LocalPurchasing::Products() const {
    std::vector<Product> out;
    for (auto& d : catalogue_) out.push_back(Make(d));
    return out;
}

// A catalogue id wins over another product's store-specific id with the same text.
std::optional<Product> LocalPurchasing::WithId(const std::string& id) const {
    if (const ProductDefinition* d = Find(id)) return Make(*d);
    // Store-specific ids find their product too.
    for (auto& d : catalogue_)
        for (auto& [store, sid] : d.storeIds)
            if (sid == id) return Make(d);
    return std::nullopt;
}

// Takes the product as it is now and reports it from a posted step. An id outside the catalogue
// still reaches the listener, in a product that carries just that id.
void LocalPurchasing::Fail(const std::string& id, PurchaseFailureReason reason) {
    Product p;
    if (const ProductDefinition* d = Find(id)) p = Make(*d);
    else p.definition.id = p.storeSpecificId = id;
    dispatcher_.Post(life_, [this, p, reason] {
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(p, reason);
    });
}

void LocalPurchasing::Deliver(const std::string& id) {
    dispatcher_.Post(life_, [this, id] {
        // Looked up again by id, because the record may have been confirmed or removed since the
        // delivery was queued. The confirmed test keeps such a purchase from being granted a
        // second time.
        Record* r = RecordOf(id);
        const ProductDefinition* d = Find(id);
        if (!r || !d || r->confirmed || !listener_.processPurchase) return;
        // Any other answer leaves the record unconfirmed on disk, so the purchase is offered again
        // by the next successful Initialize.
        if (listener_.processPurchase(Make(*d)) == PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(id);
        }
    });
}

void LocalPurchasing::InitiatePurchase(const std::string& productId, const std::string& payload) {
    calls_.Record("InitiatePurchase(" + productId + ")");
    auto product = WithId(productId);
    if (!initialized_ || !script_.storeAvailable || !script_.signedIn) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    // The caller may have passed a store-specific id; from here on the catalogue id is used, since
    // records are looked up by it.
    const std::string& id = product->definition.id;
    // An unconfirmed record, deferred ones included, blocks a new purchase as pending, and a
    // confirmed one as a duplicate. A consumable loses its record when confirmed and can be bought
    // again.
    if (Record* r = RecordOf(id)) {
        if (!r->confirmed) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
        return Fail(id, PurchaseFailureReason::DuplicateTransaction);
    }
    Outcome outcome;
    // Takes one scripted outcome per attempt that gets this far; the refusals above leave the
    // queue alone.
    if (!script_.purchases.empty()) {
        outcome = script_.purchases.front();
        script_.purchases.pop_front();
    }
    if (outcome.kind == Outcome::Fail) return Fail(id, outcome.reason);

    Record r;
    r.id = id;
    // At second 1000 with the counter at 7 the id is LOCAL.1000.7, and the counter moves on to 8.
    r.transactionId = "LOCAL." + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count()) +
                      "." + std::to_string(nextTransaction_++);
    // Written before the record: a stop between the two leaves a gap in the numbers, not a number
    // used twice.
    store_.Write(kCounterFile, std::to_string(nextTransaction_));
    r.purchaseTime = std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
    r.payload = payload;
    r.deferred = outcome.kind == Outcome::Defer;
    records_.push_back(r);
    // On disk before the listener hears of it, so a crash during delivery does not lose a paid
    // purchase.
    Save();
    if (r.deferred) {
        // Find cannot return null here, because WithId has just found this product in the same
        // catalogue.
        Product p = Make(*Find(id));
        dispatcher_.Post(life_, [this, p] {
            if (listener_.onDeferredPurchase) listener_.onDeferredPurchase(p);
        });
        return;
    }
    Deliver(id);
}

void LocalPurchasing::CompleteDeferred(const std::string& productId) {
    calls_.Record("CompleteDeferred(" + productId + ")");
    Record* r = RecordOf(productId);
    // Acts on a deferred record only, so a repeated call neither saves nor delivers again.
    if (!r || !r->deferred) return;
    r->deferred = false;
    Save();
    Deliver(productId);
}

void LocalPurchasing::ConfirmPendingPurchase(const std::string& productId) {
    calls_.Record("ConfirmPendingPurchase(" + productId + ")");
    Record* r = RecordOf(productId);
    // Confirming twice has no effect, and a deferred purchase cannot be confirmed before it is
    // paid.
    if (!r || r->confirmed || r->deferred) return;
    // A product no longer in the catalogue has no known type and is kept as owned. After the erase
    // r points at nothing valid, so it must not be used below.
    const ProductDefinition* d = Find(productId);
    // A consumable is used up once granted; only the others stay owned.
    if (d && d->type == ProductType::Consumable)
        std::erase_if(records_, [&](const Record& x) { return x.id == productId; });
    else
        r->confirmed = true;
    Save();
}

void LocalPurchasing::CancelSubscription(const std::string& productId) {
    calls_.Record("CancelSubscription(" + productId + ")");
    if (Record* r = RecordOf(productId)) {
        // The record stays, so the product keeps its receipt; GetSubscriptionInfo reads the mark.
        r->cancelled = true;
        Save();
    }
}

// Offers the owned products to the listener again. Its answer is ignored, since these are
// confirmed already, and done is posted after the last of them.
void LocalPurchasing::RestoreTransactions(std::function<void(bool success)> done) {
    calls_.Record("RestoreTransactions");
    if (script_.restoreFails || !initialized_) {
        dispatcher_.Post(life_, [done] { if (done) done(false); });
        return;
    }
    for (auto& r : records_) {
        const ProductDefinition* d = Find(r.id);
        // Unconfirmed purchases are left to Initialize and ConfirmPendingPurchase.
        if (!d || !r.confirmed || d->type == ProductType::Consumable) continue;
        // Carries the id, not the record, because records_ may change before the step runs.
        dispatcher_.Post(life_, [this, id = r.id] {
            const ProductDefinition* def = Find(id);
            if (def && listener_.processPurchase) listener_.processPurchase(Make(*def));
        });
    }
    dispatcher_.Post(life_, [done] { if (done) done(true); });
}

std::optional<SubscriptionInfo> LocalPurchasing::GetSubscriptionInfo(const std::string& productId) const {
    const ProductDefinition* d = Find(productId);
    const Record* r = RecordOf(productId);
    // No information for an unknown product, another product type, or a subscription not bought or
    // not yet confirmed.
    if (!d || d->type != ProductType::Subscription || !r || !r->confirmed) return std::nullopt;
    SubscriptionInfo info;
    info.productId = productId;
    info.purchaseDate = system_clock::time_point(std::chrono::seconds(r->purchaseTime));
    auto now = Now();
    // At least one second, since the renewal loop would never end with a period of zero.
    auto period = std::max(script_.subscriptionPeriod, std::chrono::seconds(1));
    // A running subscription renews each period until it is cancelled.
    auto end = info.purchaseDate + period;
    // Bought on day 0 with a 30-day period and asked on day 70, the end moves from 30 to 60 to 90,
    // which leaves 20 days.
    if (!r->cancelled)
        while (end <= now) end += period;
    info.expireDate = end;
    info.isCancelled = r->cancelled;
    info.isAutoRenewing = !r->cancelled;
    // The very moment of the end counts as expired. The loop above uses the same limit, so a
    // renewing subscription always ends after now.
    info.isExpired = now >= end;
    info.isSubscribed = !info.isExpired;
    info.remainingTime = info.isExpired ? std::chrono::seconds(0)
                                        : std::chrono::duration_cast<std::chrono::seconds>(end - now);
    return info;
}

} // namespace Engine::Sdk
