/*
 * Turns the product table, a JSON array, into StoreProduct values one row at a time. A row that is
 * malformed, of an unsold kind or without an id for the running platform is logged and skipped, so
 * the result holds the remaining rows in table order and is empty when there is no table.
 * marketId() chooses the id by platform, and the loader relies on that same choice when it checks
 * a row.
 */
#include "game/frontend/StoreProduct.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Game {

// On a platform other than the iPhone player the Google Play id is used, so a row with only
// appStoreId loads on iPhone and is left out elsewhere.
const std::string& StoreProduct::marketId() const {
    return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer ? appStoreId : googlePlayId;
}

std::vector<StoreProduct> StoreProduct::LoadTable(const std::string& resourcePath) {
    std::vector<StoreProduct> out;
    auto doc = Engine::Resources::LoadJson(resourcePath);
    if (!doc || !doc->is_array()) {
        Engine::Debug::LogError("StoreProduct: no product table at " + resourcePath);
        return out;
    }
    for (auto& e : *doc) {
        try {
            StoreProduct p;
            p.name = e.value("name", std::string());
            p.isActive = e.value("isActive", true);
            p.moneyToAdd = e.value("moneyToAdd", 0);
            p.goldToAdd = e.value("goldToAdd", 0);
            p.vehicleId = e.value("vehicleId", 0);
            p.googlePlayId = e.value("googlePlayId", std::string());
            p.appStoreId = e.value("appStoreId", std::string());
            p.defaultPrice = e.value("defaultPrice", std::string());
            std::string type = e.value("productType", std::string("Consumable"));
            // Text other than the two names here counts as Consumable, as a missing field does.
            p.productType = type == "NonConsumable" ? Engine::Sdk::ProductType::NonConsumable
                            : type == "Subscription" ? Engine::Sdk::ProductType::Subscription
                                                     : Engine::Sdk::ProductType::Consumable;
            std::string item = e.value("itemType", std::string("money"));
            if (item == "starterKit") p.itemType = StoreProductType::starterKit;
            else if (item == "noAds") p.itemType = StoreProductType::noAds;
            else if (item != "money") {
                // Nothing in the game says what these grant, so they are never sold.
                Engine::Debug::LogError("StoreProduct: " + p.name + " of kind " + item + " is not sold");
                continue;
            }
            // Zero amounts pass, since a noAds row may grant neither money nor gold.
            if (p.moneyToAdd < 0 || p.goldToAdd < 0 || p.marketId().empty()) {
                Engine::Debug::LogError("StoreProduct: " + p.name + " has no id or a negative amount; left out");
                continue;
            }
            out.push_back(std::move(p));
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(std::string("StoreProduct: a row of ") + resourcePath + " is malformed: " + ex.what());
        }
    }
    return out;
}

} // namespace Game
