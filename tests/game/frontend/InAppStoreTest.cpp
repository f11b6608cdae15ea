/*
 * Runs real purchases through StoreManagerIAP against the scripted desk store and checks the
 * wallet, the saved record and the popup text. A purchase moves in two steps: the desk's answer
 * leaves a receipt in Player's Store.PendingReceipts within a few frames, and the grant reaches
 * the wallet about a second later. Tests therefore call Buy for the first step and Seconds(1.5f)
 * for the second. Boot builds the scene over the current data folder, and Kill repeats it over the
 * same folder, so only what was written to disk carries across.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/LocalPurchasing.h"
#include "engine/sdk/Services.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MenuRefs.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/Player.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/StoreManagerIAP.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Engine::Sdk;
using namespace Game;

namespace {

constexpr const char* kCash25k = "roadvex.cash25k";
constexpr const char* kCashGold = "roadvex.cashgold";
constexpr const char* kStarterKit = "roadvex.starterkit";
constexpr const char* kNoAds = "roadvex.noads";

// The menu's managers over a data folder that outlives restarts, with the desk purchasing store.
class InAppStoreTest : public RoadvexTest::EngineTest {
protected:
    // Being a member, the folder exists before SetUp runs and is removed after TearDown, so the
    // saved records have a place for the whole test.
    RoadvexTest::TempDataFolder dir;
    // These three point into the current runtime. Boot assigns them again after each reset, so
    // don't keep copies of them across Kill.
    MnPopup* popup = nullptr;
    MnPlayer* wallet = nullptr;
    StoreManager* store = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The player record is cached outside the scene. Without this, Boot could start from the
        // previous test's wallet instead of the new folder.
        Player::ForgetCache();
        Boot();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
        Localization::Clear();
    }
    // Can run several times in one test, so it clears the localization table before loading it and
    // sets every scene pointer afresh.
    void Boot() {
        Localization::Clear();
        Localization::LoadTable(Json::parse(R"({"English": {"Store": "Store", "YouPurchased0Cash": "You bought {0} cash",
            "YouPurchased0Gold": "You bought {0} gold", "PurchaseSuccessful": "Done", "RestoreFailed": "Restore failed"}})"));
        Localization::SetLanguage("English");
        GameObject::Create("Debug")->AddComponent<MnDebug>()->debugMode = true;
        auto* go = GameObject::Create("Popup");
        popup = go->AddComponent<MnPopup>();
        popup->refPopup0 = GameObject::Create("One", go->transform())->AddComponent<MenuRefs>();
        popup->refPopup0->gameObject()->SetActive(false);
        popup->headerLabel = GameObject::Create("Header", go->transform())->AddComponent<UI::TextGraphic>();
        popup->infoLabel = GameObject::Create("Info", go->transform())->AddComponent<UI::TextGraphic>();
        wallet = MnPlayer::ins();
        store = StoreManager::ins();
        Frames(3);  // wallet start-up, the store's initialisation
    }
    // A kill: nothing is saved on the way out, everything is made again over the same folder.
    void Kill() {
        // The scene goes first, then the cached record and preferences, so that Boot can see
        // nothing but what reached the disk.
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Boot();
    }
    // The cast is to a reference, so it throws std::bad_cast if the active purchasing service is
    // not the local desk.
    static LocalPurchasing& Desk() { return dynamic_cast<LocalPurchasing&>(Services::Purchasing()); }
    static StoreManagerIAP& Iap() { return *StoreManager::GetStore<StoreManagerIAP>(); }
    // Three frames are enough for the desk to answer but not for the grant. A test that expects
    // money must still let 1.5 seconds pass.
    void Buy(const std::string& id) {
        Iap().BuyProduct(id, nullptr);
        Frames(3);
    }
    // Loads through a new PlayerSave, so cash that was changed only in memory does not count.
    int StoredCash() const { return PlayerSave().Load().cash; }
};

TEST_F(InAppStoreTest, PurchaseOutcomesAgainstTheDeskStore) {
    using Outcome = LocalPurchasing::Outcome;
    // A new wallet holds 5000 cash, so a granted 25000 pack gives 30000 and every other outcome
    // leaves 5000.
    struct Row {
        const char* what;
        Outcome outcome;
        int cash;
    } rows[] = {
        {"success", {Outcome::Succeed}, 30000},
        {"cancelled", {Outcome::Fail, PurchaseFailureReason::UserCancelled}, 5000},
        {"declined", {Outcome::Fail, PurchaseFailureReason::PaymentDeclined}, 5000},
        {"deferred", {Outcome::Defer}, 5000},
    };
    // The folders are kept until the test ends, because the code after the loop still runs over
    // the last one.
    std::vector<std::unique_ptr<RoadvexTest::TempDataFolder>> folders;
    for (auto& row : rows) {
        // Each row starts as a new player: the old runtime ends, the folder changes, and the
        // caches are dropped before Boot reads from the new place.
        Runtime::Reset();
        folders.push_back(std::make_unique<RoadvexTest::TempDataFolder>());
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Boot();
        ASSERT_EQ(wallet->playerSave.cash, 5000);
        // Scripted outcomes are queued before the purchase they apply to. With nothing queued, as
        // in most other tests here, the desk lets the purchase succeed.
        Desk().script().purchases.push_back(row.outcome);
        Buy(kCash25k);
        Seconds(1.5f);
        EXPECT_EQ(wallet->playerSave.cash, row.cash) << row.what;
        EXPECT_EQ(StoredCash(), row.cash) << row.what;
        // Holds for all four rows: a granted receipt is removed, and a failed or deferred purchase
        // has not left one.
        EXPECT_TRUE(Player::ins().Store.PendingReceipts.empty()) << row.what;
    }
    // The deferred one is paid later: granted then.
    Desk().CompleteDeferred(kCash25k);
    // This works only while the deferred row is the last in the table, since the desk and the
    // wallet used here belong to that row's runtime.
    Frames(3);
    Seconds(1.5f);
    EXPECT_EQ(wallet->playerSave.cash, 30000);
}

TEST_F(InAppStoreTest, AKillBeforeTheGrantLosesNothingAndAKillAfterGrantsNothingTwice) {
    Buy(kCash25k);
    // Paid and answered complete; the grant is still a second away.
    ASSERT_EQ(Player::ins().Store.PendingReceipts.size(), 1u);
    EXPECT_EQ(wallet->playerSave.cash, 5000);
    Kill();
    // No new purchase is made after the restart. The saved receipt alone brings the grant, 5000 +
    // 25000 = 30000, along with its popup.
    Seconds(1.5f);
    EXPECT_EQ(wallet->playerSave.cash, 30000);
    EXPECT_EQ(popup->infoLabel->text(), "You bought 25000 cash");
    EXPECT_TRUE(Player::ins().Store.PendingReceipts.empty());
    // The receipt was cleared together with the grant, so a second restart finds nothing to pay
    // out; a leftover one would give 55000.
    Kill();
    Seconds(1.5f);
    EXPECT_EQ(wallet->playerSave.cash, 30000);
    EXPECT_EQ(StoredCash(), 30000);
}

TEST_F(InAppStoreTest, TransactionIdsStayUniqueAcrossRuns) {
    std::vector<std::string> ids;
    // Lets go of the manager's own store, as this test initialises the desk directly with its own
    // handler.
    store->selectedStore.reset();
    for (int run = 0; run < 3; ++run) {
        // Fetched anew in each run because Services::Reset at the end of the loop gives up the
        // previous service.
        auto& desk = Desk();
        desk.Initialize({{kCash25k, ProductType::Consumable, {}}},
                        {.processPurchase = [&](const Product& p) {
                             ids.push_back(p.transactionId);
                             return PurchaseProcessingResult::Complete;
                         }});
        Frames(2);
        desk.InitiatePurchase(kCash25k);
        Frames(2);
        // Stands in for a restart over the same folder. Ids numbered only from memory would begin
        // again here and repeat.
        Services::Reset();
    }
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
}

TEST_F(InAppStoreTest, RestoreReappliesOneTimeProductsWithoutPayingAgain) {
    Buy(kStarterKit);
    Seconds(1.5f);
    // The kit adds 40000 cash to the starting 5000, and 10 gold to the starting 5.
    ASSERT_EQ(wallet->playerSave.cash, 45000);
    ASSERT_TRUE(Player::ins().Store.StarterKit);
    Player::ins().Store.StarterKit = false;  // as a record from before the kit was granted
    Iap().RestorePurchases();
    Frames(3);
    Seconds(1.5f);
    // Only the ownership flag comes back. A second payout would show as 85000 cash and 25 gold.
    EXPECT_EQ(wallet->playerSave.cash, 45000);
    EXPECT_EQ(wallet->playerSave.gold, 15);
    EXPECT_TRUE(Player::ins().Store.StarterKit);
}

TEST_F(InAppStoreTest, UnknownProductsAreNeverGrantedAndPacksShowEveryLine) {
    LogCapture log;
    store->debugLogs = Iap().debugLogs = true;
    Buy("roadvex.nothing");
    Product stray;
    stray.definition.id = "roadvex.nothing";
    // An unknown product is answered Pending, not Complete, so the purchase is not confirmed to
    // the store as delivered.
    EXPECT_EQ(Iap().ProcessPurchase(stray), PurchaseProcessingResult::Pending);
    Seconds(1.5f);
    EXPECT_EQ(wallet->playerSave.cash, 5000);
    EXPECT_TRUE(log.Contains("Unrecognized product: 'roadvex.nothing'"));

    Buy(kCashGold);
    Seconds(1.5f);
    // 5000 + 60000 cash and 5 + 20 gold. One pack gives both, and the popup lists them on separate
    // lines of a single text.
    EXPECT_EQ(wallet->playerSave.cash, 65000);
    EXPECT_EQ(wallet->playerSave.gold, 25);
    EXPECT_EQ(popup->infoLabel->text(), "You bought 60000 cash\nYou bought 20 gold");
}

TEST_F(InAppStoreTest, NoAdsTurnsAdvertsOffAndKeepsThemOffPastASubscription) {
    std::vector<bool> adverts;
    StoreManager::adDisable = [&](bool off) { adverts.push_back(off); };
    Buy(kNoAds);
    Seconds(1.5f);
    EXPECT_TRUE(Player::ins().Store.AdDisabled);
    // Must be fatal, because back() on an empty vector is undefined. Only the last call is
    // compared, so earlier calls to the hook don't matter.
    ASSERT_FALSE(adverts.empty());
    EXPECT_TRUE(adverts.back());
    // A subscription that is not active must not undo the one-time purchase.
    Iap().SetSubscription(false);
    EXPECT_TRUE(Player::ins().Store.AdDisabled);
}

TEST_F(InAppStoreTest, ASuccessCallbackFiresOnlyForItsOwnProduct) {
    std::vector<std::string> calls;
    Desk().script().purchases.push_back({LocalPurchasing::Outcome::Fail, PurchaseFailureReason::UserCancelled});
    // The failure has to drop this callback. If it stayed registered, the next success, for
    // another product, would call it.
    Iap().BuyProduct(kCash25k, [&](const std::string& id) { calls.push_back(id); });
    Frames(3);
    Buy(kCashGold);  // no callback of its own; the failed one's is gone
    EXPECT_TRUE(calls.empty());
    Iap().BuyProduct(kCash25k, [&](const std::string& id) { calls.push_back(id); });
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{kCash25k});
}

} // namespace
