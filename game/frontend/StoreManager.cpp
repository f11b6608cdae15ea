/*
 * Creates the purchasing store, answers lookups in the product table and turns pending receipts
 * into goods. A purchase arrives through QueueGrant, waits a second in GrantLater and is settled
 * by Grant, which changes the wallet, flags and receipt lists and then saves them together. The
 * pending list in the player record drives this: a receipt leaves it only when its grant is
 * carried through, so an early return keeps it for a later start.
 */
#include "game/frontend/StoreManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/Services.h"
#include "game/core/MnAudio.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/Player.h"
#include "game/core/StSerializer.h"
#include "game/frontend/StoreManagerIAP.h"
#include "utilities/ui/UIManagerBase.h"

namespace Game {

namespace {
// Registered once during static initialisation. The selected store and the adapter slots are
// static, so without this they would keep their values across a runtime reset.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] {
        StoreManager::selectedStore.reset();
        StoreManager::socialInitialized = nullptr;
        StoreManager::socialSignedIn = nullptr;
        StoreManager::storeSectionEvent = nullptr;
        StoreManager::nonConsumableSuccess = nullptr;
        StoreManager::adDisable = nullptr;
        StoreManager::restoreSuccessPopup = nullptr;
    });
    return true;
}();

bool Has(const std::vector<StoreReceipt>& list, const std::string& marketId) {
    return std::any_of(list.begin(), list.end(), [&](const StoreReceipt& r) { return r.marketId == marketId; });
}
} // namespace

void StoreManager::Start() {
    (void)g_resetHooked;
    if (debugLogs) Engine::Debug::Log("---> StoreManager-> Start()");
    if (selectedPlatform != MarketPlatform::IAP) return;
    // With autoInit off the store exists but stays uninitialised until Init is called.
    selectedStore = std::make_shared<StoreManagerIAP>();
    if (autoInit) selectedStore->Init(this, debugLogs);
}

void StoreManager::Init() {
    if (selectedPlatform != MarketPlatform::IAP) return;
    if (!selectedStore) selectedStore = std::make_shared<StoreManagerIAP>();
    auto iap = std::dynamic_pointer_cast<StoreManagerIAP>(selectedStore);
    // The store sets its manager as the first step of its own Init, so a non-null manager means
    // initialisation has already begun, even if its result is still awaited.
    if (iap && !iap->IsInited && !iap->manager) iap->Init(this, debugLogs);
}

void StoreManager::IsInited(const std::function<void()>& action) {
    auto iap = std::dynamic_pointer_cast<StoreManagerIAP>(selectedStore);
    // The action is dropped, not queued, when the store is not ready; the caller has to ask again.
    if (iap && iap->IsInited && action) action();
}

void StoreManager::SetProductPrices(const std::function<void(const Engine::Sdk::Product&)>& callback) {
    auto iap = std::dynamic_pointer_cast<StoreManagerIAP>(selectedStore);
    if (!iap || !iap->controller || !callback) return;
    for (auto& p : iap->controller->Products()) {
        if (!p.availableToPurchase) continue;
        if (debugLogs)
            Engine::Debug::Log(p.metadata.title + " - " + p.metadata.description + " - " + p.metadata.isoCurrencyCode + " - " +
                               std::to_string(p.metadata.localizedPrice) + " - " + p.metadata.priceString + " - " + p.transactionId +
                               " - " + p.receipt);
        callback(p);
    }
}

// Inactive products are matched too, although they are not offered to the store, so an old receipt
// for one can still be granted. The pointer refers into Products and is valid only while that
// table is unchanged.
const StoreProduct* StoreManager::FindByMarketId(const std::string& id) const {
    for (auto& p : Products)
        if (p.marketId() == id) return &p;
    return nullptr;
}

bool StoreManager::OwnsNoAds() {
    auto* m = StoreManager::Find();
    if (!m) return false;
    for (auto& r : Player::ins().Store.GrantedReceipts)
        if (auto* p = m->FindByMarketId(r.marketId); p && p->itemType == StoreProductType::noAds) return true;
    return false;
}

void StoreManager::WaitForSocial(std::function<void()> then) {
    // An installed adapter decides when the action runs; with the slot empty it runs at once.
    if (socialInitialized) return socialInitialized(std::move(then));
    Engine::Debug::Log("StoreManager: no games-service adapter; buying without it");
    then();
}

void StoreManager::ShowRestoreResult(bool success) { StartCoroutine(RestoreResultLater(success)); }

Engine::Routine StoreManager::RestoreResultLater(bool success) {
    co_await Engine::WaitForSeconds(1);
    if (auto* ui = Utilities::UI::UIManagerBase::Find()) ui->HideMessage();
    // An installed slot hears both outcomes. Without one, a failure gets a popup and a success
    // stays silent.
    if (restoreSuccessPopup) restoreSuccessPopup(success);
    else if (!success)
        if (auto* popup = MnPopup::Find()) popup->ShowMessage(Engine::Localization::Get("Store"), Engine::Localization::Get("RestoreFailed"));
}

void StoreManager::QueueGrant(const StoreProduct& product, const std::string& transactionId) {
    ++grantsWaiting_;
    StartCoroutine(GrantLater(product, transactionId));
}

// Both parameters are taken by value because the coroutine outlives the caller: references would
// dangle after the wait.
Engine::Routine StoreManager::GrantLater(StoreProduct product, std::string transactionId) {
    co_await Engine::WaitForSeconds(1);
    --grantsWaiting_;
    Grant(product, transactionId);
}

void StoreManager::Grant(const StoreProduct& product, const std::string& transactionId) {
    auto iap = std::dynamic_pointer_cast<StoreManagerIAP>(selectedStore);
    // The receipt is still pending here, and OnInitialized queues it again once the store is up.
    if (!iap || !iap->IsInited) return;
    auto& player = Player::ins();
    auto& pending = player.Store.PendingReceipts;
    auto it = std::find_if(pending.begin(), pending.end(), [&](const StoreReceipt& r) { return r.transactionId == transactionId; });
    // Already granted (a second delivery of the same receipt): nothing left to do.
    if (it == pending.end()) return;
    StoreReceipt receipt = *it;

    // A lasting product pays its money once: restored under a new transaction id, it counts as a
    // regrant, which sets its flags again but adds nothing to the wallet. A consumable is never a
    // regrant, so two transactions pay twice.
    bool lasting = product.productType != Engine::Sdk::ProductType::Consumable;
    bool regrant = lasting && Has(player.Store.GrantedReceipts, product.marketId());
    bool offerSpent = product.isOffer() && player.Offer && !regrant;
    bool pays = !regrant && !offerSpent;
    auto* wallet = MnPlayer::ins();
    if (pays && wallet) {
        // The sums are made in 64 bits so that they cannot wrap before the check. With
        // 2,147,000,000 cash, adding 500,000 gives 2,147,500,000, above the limit of
        // 2,147,483,647, and the grant stops before anything has changed.
        int64_t cash = int64_t(wallet->playerSave.cash) + product.moneyToAdd;
        int64_t gold = int64_t(wallet->playerSave.gold) + product.goldToAdd;
        if (cash > INT32_MAX || gold > INT32_MAX) {
            Engine::Debug::LogError("StoreManager: the wallet cannot take " + product.marketId() + " (" + transactionId + "); it stays pending");
            return;
        }
    }

    std::string message;
    auto line = [&](const std::string& text) { message += (message.empty() ? "" : "\n") + text; };
    if (pays && wallet) {
        if (product.moneyToAdd > 0) {
            wallet->playerSave.cash += product.moneyToAdd;
            line(Engine::Localization::GetFormat("YouPurchased0Cash", std::to_string(product.moneyToAdd)));
            if (auto* audio = MnAudio::Find(); audio && audio->cashShot) audio->cashShot->Play();
        }
        if (product.goldToAdd > 0) {
            wallet->playerSave.gold += product.goldToAdd;
            line(Engine::Localization::GetFormat("YouPurchased0Gold", std::to_string(product.goldToAdd)));
        }
        // The wallet is written into the player record here so that the save below carries the
        // money and the removal of the receipt together; saved apart, a kill between them could
        // pay twice or not at all.
        player.mnPlayerSave = StSerializer::SerializeObj(wallet->playerSave);
    }
    if (!offerSpent) {
        if (product.itemType == StoreProductType::noAds) player.Store.AdDisabled = true;
        if (product.itemType == StoreProductType::starterKit) player.Store.StarterKit = true;
        if (product.productType == Engine::Sdk::ProductType::NonConsumable) {
            if (nonConsumableSuccess) nonConsumableSuccess(product.marketId());
            if (pays) line(Engine::Localization::Get("PurchaseSuccessful"));
        }
    }
    if (lasting && !regrant) {
        player.Store.GrantedReceipts.push_back(receipt);
        auto& items = player.Store.BuyedItems;
        if (std::find(items.begin(), items.end(), product.marketId()) == items.end()) items.push_back(product.marketId());
    }
    pending.erase(std::find_if(pending.begin(), pending.end(), [&](const StoreReceipt& r) { return r.transactionId == transactionId; }));
    // The whole grant reaches the record in this one save.
    Player::Save(true, false);

    if (product.itemType == StoreProductType::noAds && adDisable) adDisable(true);
    if (pays && !message.empty())
        if (auto* popup = MnPopup::Find()) popup->ShowMessage(Engine::Localization::Get("Store"), message);
    // The subscription state comes from the store's own information, not from the receipt. Passing
    // true also dates the first gift from the purchase.
    if (product.productType == Engine::Sdk::ProductType::Subscription) iap->CheckSubscriptions(true, nullptr);
}

} // namespace Game
