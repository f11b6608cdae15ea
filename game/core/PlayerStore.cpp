/*
 * Changes the purchase state inside the cached Player record and converts that state and its
 * receipts to and from JSON. The static setters go through `Player::ins`, not through a
 * PlayerStore the caller may hold, and each ends in a local save without a cloud copy.
 */
#include "game/core/PlayerStore.h"

#include "game/core/Player.h"

#include <algorithm>

namespace Game {

void PlayerStore::AddPlayerItem(const std::string& itemName) {
    auto& p = Player::ins();
    auto& items = p.Store.BuyedItems;
    // An item already owned is not listed twice, though the record is saved either way.
    if (std::find(items.begin(), items.end(), itemName) == items.end()) items.push_back(itemName);
    Player::Save(false, false);
}

void PlayerStore::SetSubscription(bool status) {
    auto& p = Player::ins();
    p.Store.Subscription = status;
    Player::Save(false, false);
}

void PlayerStore::SetAdDisabled(bool status) {
    auto& p = Player::ins();
    p.Store.AdDisabled = status;
    Player::Save(false, false);
}

void StoreReceipt::ToJson(Engine::JsonWriter& w) const {
    w.Put("transactionId", transactionId);
    w.Put("marketId", marketId);
}

void StoreReceipt::FromJson(const Engine::JsonReader& r) {
    r.Get("transactionId", transactionId);
    r.Get("marketId", marketId);
}

void PlayerStore::ToJson(Engine::JsonWriter& w) const {
    w.Put("AdDisabled", AdDisabled);
    w.Put("StarterKit", StarterKit);
    w.Put("BuyedItems", BuyedItems);
    w.Put("Subscription", Subscription);
    w.Put("SubscriptionNextGiftTime", SubscriptionNextGiftTime);
    w.Put("SubscriptionCheckGift", SubscriptionCheckGift);
    // Pending receipts travel with the record, so they are still there after a restart;
    // `Player::SetPlayer` also carries them over an import.
    w.Put("PendingReceipts", PendingReceipts);
    w.Put("GrantedReceipts", GrantedReceipts);
}

void PlayerStore::FromJson(const Engine::JsonReader& r) {
    r.Get("AdDisabled", AdDisabled);
    r.Get("StarterKit", StarterKit);
    r.Get("BuyedItems", BuyedItems);
    r.Get("Subscription", Subscription);
    r.Get("SubscriptionNextGiftTime", SubscriptionNextGiftTime);
    r.Get("SubscriptionCheckGift", SubscriptionCheckGift);
    r.Get("PendingReceipts", PendingReceipts);
    r.Get("GrantedReceipts", GrantedReceipts);
}

} // namespace Game
