#pragma once
// The store behaviour every purchasing back end shares: granting what a paid purchase holds,
// the subscription flags and the monthly gift date.
#include <string>

#include "game/frontend/IStore.h"
#include "game/frontend/StoreProduct.h"

namespace Game {

class StoreBase : public IStore {
public:
    StoreManager* manager = nullptr;
    std::function<void(const std::string&)> OnPurchaseSuccess;
    bool IsInited = false;
    bool debugLogs = false;

    // Queues the grant of a receipt already written as pending in the player record.
    void Buy(const StoreProduct& product, const std::string& transactionId);

    void ControlGifts(Engine::DateTime now, std::function<void()> onComplete) override;
    void SetGiftsTestTime() override;
    void GiveGifts() override {}
    void SetSubscription(bool status) override;
    void SetNextGiftVehicle();

protected:
    void Log(const std::string& line) const;
};

} // namespace Game
