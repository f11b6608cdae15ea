#pragma once
// The purchase state kept in the player record; the store screens own its meaning.
#include "engine/serialization/DateTime.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"

#include <string>
#include <vector>

namespace Game {

class PlayerStore {
public:
    bool AdDisabled = false;
    bool StarterKit = false;
    std::vector<std::string> BuyedItems;
    bool Subscription = false;
    Engine::DateTime SubscriptionNextGiftTime;
    bool SubscriptionCheckGift = false;

    // These act on the cached player record and save it locally.
    static void AddPlayerItem(const std::string& itemName);
    static void SetSubscription(bool status);
    static void SetAdDisabled(bool status);

    void ToJson(Engine::JsonWriter& w) const;
    void FromJson(const Engine::JsonReader& r);
};

} // namespace Game
