#pragma once
// The purchase state kept in the player record; the store screens own its meaning.
#include "engine/serialization/DateTime.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"

#include <string>
#include <vector>

namespace Game {

// A paid purchase as the store answered it: written before the store is told it is complete,
// so a purchase whose grant did not run yet survives a kill.
struct StoreReceipt {
    std::string transactionId;
    std::string marketId;

    void ToJson(Engine::JsonWriter& w) const;
    void FromJson(const Engine::JsonReader& r);
};

class PlayerStore {
public:
    bool AdDisabled = false;
    bool StarterKit = false;
    std::vector<std::string> BuyedItems;
    bool Subscription = false;
    Engine::DateTime SubscriptionNextGiftTime;
    bool SubscriptionCheckGift = false;
    std::vector<StoreReceipt> PendingReceipts;
    // One-time products and subscriptions once granted; a restore finds them here.
    std::vector<StoreReceipt> GrantedReceipts;

    // These act on the cached player record and save it locally.
    static void AddPlayerItem(const std::string& itemName);
    static void SetSubscription(bool status);
    static void SetAdDisabled(bool status);

    void ToJson(Engine::JsonWriter& w) const;
    void FromJson(const Engine::JsonReader& r);
};

} // namespace Game
