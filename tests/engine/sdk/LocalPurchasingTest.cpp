#include "engine/sdk/LocalPurchasing.h"

#include <gtest/gtest.h>

#include <memory>

#include "SdkTestSupport.h"
#include "engine/core/Log.h"

using namespace Engine::Sdk;
using namespace std::chrono;

namespace {

std::vector<ProductDefinition> Catalogue() {
    return {
        {"gold_pack", ProductType::Consumable, {{"GooglePlay", "gp.gold_pack"}, {"AppleAppStore", "ios.gold"}}},
        {"starter_offer", ProductType::NonConsumable, {{"GooglePlay", "gp.starter_offer"}}},
        {"vip", ProductType::Subscription, {}},
    };
}

class LocalPurchasingTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    // A fresh store on the same folder: what the next run of the game sees.
    void Open() {
        store = std::make_unique<LocalPurchasing>(tmp.path(), dispatcher, [this] { return now; });
    }
    void Init() {
        PurchaseListener l;
        l.onInitialized = [this] { events.push_back("initialized"); };
        l.onInitializeFailed = [this](InitializationFailureReason r, const std::string&) {
            events.push_back(std::string("init failed ") + InitializationFailureReasonName(r));
        };
        l.processPurchase = [this](const Product& p) {
            events.push_back("process " + p.definition.id + (p.hasReceipt ? " with receipt" : ""));
            return answer;
        };
        l.onPurchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
            events.push_back("failed " + p.definition.id + " " + PurchaseFailureReasonName(r));
        };
        l.onDeferredPurchase = [this](const Product& p) { events.push_back("deferred " + p.definition.id); };
        store->Initialize(Catalogue(), l);
        frames.Drain();
    }
    std::vector<std::string> Take() {
        frames.Drain();
        return std::exchange(events, {});
    }

    TestSdk::TempFolder tmp;
    SdkDispatcher dispatcher;
    TestSdk::Frames frames{dispatcher};
    system_clock::time_point now = system_clock::time_point(hours(24 * 20000));
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::unique_ptr<LocalPurchasing> store;
    std::vector<std::string> events;
};

} // namespace

TEST_F(LocalPurchasingTest, InitialisesAsTheSignedInPlatformStore) {
    PurchaseListener l;
    l.onInitialized = [this] { events.push_back("initialized"); };
    store->Initialize(Catalogue(), l);
    EXPECT_FALSE(store->IsInitialized());  // answers come in a later frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(store->IsInitialized());
    EXPECT_EQ(store->StoreName(), "GooglePlay");
    EXPECT_TRUE(store->IsStoreAvailable());
    EXPECT_TRUE(store->IsSignedIn());

    auto gold = store->WithId("gold_pack");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->storeSpecificId, "gp.gold_pack");
    EXPECT_TRUE(gold->availableToPurchase);
    EXPECT_FALSE(gold->hasReceipt);
    EXPECT_EQ(store->WithId("gp.starter_offer")->definition.id, "starter_offer");
    EXPECT_EQ(store->WithId("vip")->storeSpecificId, "vip");
    EXPECT_FALSE(store->WithId("nothing"));
}

TEST_F(LocalPurchasingTest, InitialisationFailures) {
    store->script().storeAvailable = false;
    Init();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init failed PurchasingUnavailable"}));
    Open();
    store->script().initializeFailure = InitializationFailureReason::AppNotKnown;
    Init();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init failed AppNotKnown"}));
    EXPECT_FALSE(store->IsInitialized());
}

TEST_F(LocalPurchasingTest, ConsumableIsUsedUpNonConsumableStaysOwnedAcrossRuns) {
    Init();
    Take();
    store->InitiatePurchase("gold_pack", "developerPayload");
    EXPECT_EQ(Take(), (std::vector<std::string>{"process gold_pack with receipt"}));
    store->InitiatePurchase("gold_pack");
    EXPECT_EQ(Take(), (std::vector<std::string>{"process gold_pack with receipt"}));
    EXPECT_FALSE(store->WithId("gold_pack")->hasReceipt);

    store->InitiatePurchase("starter_offer");
    EXPECT_EQ(Take(), (std::vector<std::string>{"process starter_offer with receipt"}));
    auto offer = store->WithId("starter_offer");
    EXPECT_TRUE(offer->hasReceipt);
    EXPECT_NE(offer->receipt.find(offer->transactionId), std::string::npos);

    Open();
    Init();
    EXPECT_EQ(Take(), (std::vector<std::string>{"initialized"}));  // nothing to hand out again
    EXPECT_TRUE(store->WithId("starter_offer")->hasReceipt);
    EXPECT_FALSE(store->WithId("gold_pack")->hasReceipt);
    store->InitiatePurchase("starter_offer");
    EXPECT_EQ(Take(), (std::vector<std::string>{"failed starter_offer DuplicateTransaction"}));
}

TEST_F(LocalPurchasingTest, PendingPurchaseComesBackUntilConfirmed) {
    Init();
    Take();
    answer = PurchaseProcessingResult::Pending;
    store->InitiatePurchase("gold_pack");
    EXPECT_EQ(Take(), (std::vector<std::string>{"process gold_pack with receipt"}));
    store->InitiatePurchase("gold_pack");
    EXPECT_EQ(Take(), (std::vector<std::string>{"failed gold_pack ExistingPurchasePending"}));

    Open();  // the game stopped before granting it
    answer = PurchaseProcessingResult::Complete;
    Init();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "process gold_pack with receipt"}));
    events.clear();
    Open();
    Init();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
}

TEST_F(LocalPurchasingTest, ScriptedAndRefusedPurchasesFailWithTheirReason) {
    Init();
    Take();
    store->script().purchases.push_back({LocalPurchasing::Outcome::Fail, PurchaseFailureReason::UserCancelled});
    store->InitiatePurchase("gold_pack");
    store->InitiatePurchase("no_such_thing");
    EXPECT_EQ(Take(), (std::vector<std::string>{"failed gold_pack UserCancelled", "failed no_such_thing ProductUnavailable"}));
    store->InitiatePurchase("gold_pack");  // the script is used up: this one goes through
    EXPECT_EQ(Take(), (std::vector<std::string>{"process gold_pack with receipt"}));
    store->script().signedIn = false;
    store->InitiatePurchase("gold_pack");
    EXPECT_EQ(Take(), (std::vector<std::string>{"failed gold_pack PurchasingUnavailable"}));
    EXPECT_EQ(store->calls().Count("InitiatePurchase"), 4u);
}

TEST_F(LocalPurchasingTest, PurchaseBeforeInitialisationFails) {
    PurchaseListener l;
    l.onInitialized = [this] { events.push_back("initialized"); };
    l.onPurchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
        events.push_back("failed " + p.definition.id + " " + PurchaseFailureReasonName(r));
    };
    store->Initialize(Catalogue(), l);
    store->InitiatePurchase("gold_pack");
    EXPECT_EQ(Take(), (std::vector<std::string>{"initialized", "failed gold_pack PurchasingUnavailable"}));
}

TEST_F(LocalPurchasingTest, DeferredPurchaseIsProcessedOncePaid) {
    Init();
    Take();
    store->script().purchases.push_back({LocalPurchasing::Outcome::Defer});
    store->InitiatePurchase("starter_offer");
    EXPECT_EQ(Take(), (std::vector<std::string>{"deferred starter_offer"}));
    EXPECT_FALSE(store->WithId("starter_offer")->hasReceipt);
    store->CompleteDeferred("starter_offer");
    EXPECT_EQ(Take(), (std::vector<std::string>{"process starter_offer with receipt"}));
}

TEST_F(LocalPurchasingTest, RestoreOffersOwnedProductsAgain) {
    Init();
    store->InitiatePurchase("starter_offer");
    store->InitiatePurchase("gold_pack");
    Take();
    bool restored = false;
    store->RestoreTransactions([&](bool ok) { restored = ok; });
    EXPECT_EQ(Take(), (std::vector<std::string>{"process starter_offer with receipt"}));
    EXPECT_TRUE(restored);

    store->script().restoreFails = true;
    restored = true;
    store->RestoreTransactions([&](bool ok) { restored = ok; });
    Take();
    EXPECT_FALSE(restored);
}

TEST_F(LocalPurchasingTest, SubscriptionRenewsUntilCancelled) {
    Init();
    EXPECT_FALSE(store->GetSubscriptionInfo("vip"));
    auto bought = now;
    store->InitiatePurchase("vip");
    Take();
    auto info = store->GetSubscriptionInfo("vip");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isSubscribed);
    EXPECT_FALSE(info->isExpired);
    EXPECT_TRUE(info->isAutoRenewing);
    EXPECT_EQ(info->purchaseDate, time_point_cast<seconds>(bought));
    EXPECT_EQ(info->expireDate - info->purchaseDate, hours(24 * 30));

    now += hours(24 * 45);
    info = store->GetSubscriptionInfo("vip");
    EXPECT_TRUE(info->isSubscribed);
    EXPECT_EQ(info->expireDate - info->purchaseDate, hours(24 * 60));

    store->CancelSubscription("vip");
    now += hours(24 * 16);
    info = store->GetSubscriptionInfo("vip");
    EXPECT_TRUE(info->isCancelled);
    EXPECT_TRUE(info->isExpired);
    EXPECT_FALSE(info->isSubscribed);
    EXPECT_EQ(info->remainingTime, seconds(0));
    EXPECT_FALSE(store->GetSubscriptionInfo("gold_pack"));
}

TEST_F(LocalPurchasingTest, UnreadableOwnedFileIsKeptAsideAndLogged) {
    LocalStore(tmp.path()).Write(LocalPurchasing::kOwnedFile, "{broken");
    Engine::LogCapture log;
    Open();
    Init();
    EXPECT_TRUE(log.Contains("Owned products file is unreadable"));
    EXPECT_FALSE(store->WithId("starter_offer")->hasReceipt);
    Take();
    store->InitiatePurchase("starter_offer");  // the store keeps working
    EXPECT_EQ(Take(), (std::vector<std::string>{"process starter_offer with receipt"}));
    bool keptAside = false;
    for (auto& e : std::filesystem::directory_iterator(tmp.path()))
        keptAside |= e.path().string().ends_with(".corrupt");
    EXPECT_TRUE(keptAside);
}
