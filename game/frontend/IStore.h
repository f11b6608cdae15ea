/*
 * Declares the calls a store answers, with outcomes handed to callbacks instead of returned: a
 * string for a purchase, a bool for a subscription check, a plain signal for gift control.
 */
#pragma once
// What the store screens ask of the selected store.
#include <functional>
#include <string>

#include "engine/serialization/DateTime.h"

namespace Game {

class StoreManager;

class IStore {
public:
    // Virtual, so deleting a store through an IStore pointer runs the concrete destructor.
    virtual ~IStore() = default;
    virtual void Init(StoreManager* manager, bool debugLogs) = 0;
    virtual void BuyProduct(const std::string& productId, std::function<void(const std::string&)> onSuccess) = 0;
    virtual void RestorePurchases() = 0;
    virtual void CheckSubscriptions(bool firstBuy, std::function<void(bool)> onComplete) = 0;
    virtual void ControlGifts(Engine::DateTime now, std::function<void()> onComplete) = 0;
    virtual void SetGiftsTestTime() = 0;
    virtual void GiveGifts() = 0;
    virtual void SetSubscription(bool status) = 0;
};

} // namespace Game
