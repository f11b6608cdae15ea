#pragma once
// A store screen: fills its product buttons with amounts and prices, binds each to its
// purchase, and disables the no-ads product once adverts are off.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/Purchasing.h"
#include "game/frontend/StoreProduct.h"

namespace Engine::UI {
class Button;
class TextGraphic;
}

namespace Game {

struct ProductButton {
    StoreProduct product;
    Engine::Ref<Engine::UI::Button> button;
    bool isRestore = false;
};

class UIStore : public Engine::Component {
    ROADVEX_TYPE(UIStore)
public:
    std::vector<ProductButton> buttons;
    bool debugLogs = false;
    std::string txtMoneyName = "ItemName";
    std::string txtGoldName = "ItemName2";
    std::string txtGoldGift = "ItemName3";
    std::string txtVehicleName = "VehicleName";
    std::string txtPriceName = "txtPrice";
    std::string btnBuyName = "btnBuy";
    Engine::Ref<Engine::UI::TextGraphic> txtFirstPurchaseReward;

    // The menus run this whenever the store opens or the user's data arrives.
    void Prepare();
    void RefreshProductNames();
    void SetProductPrices();
    void SetUI(const Engine::Sdk::Product& product);
    void BuyProductFunc(const std::string& productId);
    void DisableButton(Engine::UI::Button* button);
    void SetRestoreButtons();
    void RestoreFunc();
    void SetGifts();

private:
    Engine::UI::TextGraphic* Label(Engine::UI::Button* button, const std::string& child) const;
    void Log(const std::string& line) const;
};

} // namespace Game
