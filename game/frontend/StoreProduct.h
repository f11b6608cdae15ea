#pragma once
// One product of the in-app store: what a purchase grants and how each app store names it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/Purchasing.h"

namespace Game {

enum class StoreProductType { money = 0, unlockLevels = 1, unlockCars = 2, starterKit = 3, noAds = 4, ultimate = 5, vipUpgrade = 6 };

struct StoreProduct {
    std::string name;
    bool isActive = true;
    int32_t moneyToAdd = 0;
    int32_t goldToAdd = 0;
    int32_t vehicleId = 0;
    std::string googlePlayId;
    std::string appStoreId;
    std::string defaultPrice;
    Engine::Sdk::ProductType productType = Engine::Sdk::ProductType::Consumable;
    StoreProductType itemType = StoreProductType::money;

    const std::string& marketId() const;
    // The one-time offer: stops once the player's Offer flag is set.
    bool isOffer() const { return marketId().find("offer") != std::string::npos; }

    // The table in "Store/StoreProducts". Products of a kind nothing grants (levels, cars,
    // ultimate, VIP) are left out with a log line, as are malformed rows.
    static std::vector<StoreProduct> LoadTable(const std::string& resourcePath = "Store/StoreProducts");
};

} // namespace Game
