/*
 * Fills the store screen from two sources: the product data held by its buttons and the answers of
 * the app store. Prepare writes the amounts, asks StoreManager for the prices, sets up the restore
 * buttons and hides the first-purchase reward once a payment is on record. Prices come back
 * product by product through SetUI, which also binds the button to the purchase, so the buy action
 * is attached here only after the store has answered for that product.
 */
#include "game/frontend/UIStore.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MoneyExtensions.h"
#include "game/core/Player.h"
#include "game/frontend/StoreManager.h"
#include "utilities/core/FindExtensions.h"

namespace Game {

namespace {
std::string Money(int32_t v) { return MoneyExtensions::MoneyToString(v, false, true, 0); }

void ReplaceAll(std::string& text, const std::string& token, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // expanded again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size())) text.replace(at, token.size(), with);
}
} // namespace

void UIStore::Log(const std::string& line) const {
    if (debugLogs) Engine::Debug::Log(line);
}

Engine::UI::TextGraphic* UIStore::Label(Engine::UI::Button* button, const std::string& child) const {
    // A null at either step means the scene has no such label, and the callers then skip the
    // write.
    auto* go = button ? Utilities::FindExtensions::FindChild(button->gameObject(), child) : nullptr;
    return go ? go->GetComponentInChildren<Engine::UI::TextGraphic>(true) : nullptr;
}

void UIStore::Prepare() {
    RefreshProductNames();
    SetProductPrices();
    SetRestoreButtons();
    SetGifts();
}

void UIStore::RefreshProductNames() {
    for (auto& b : buttons) {
        if (!b.product.isActive || !b.button) continue;
        auto type = b.product.itemType;
        if (type == StoreProductType::money || type == StoreProductType::starterKit) {
            if (auto* l = Label(b.button.Get(), txtMoneyName)) l->SetText(Money(b.product.moneyToAdd));
            if (auto* l = Label(b.button.Get(), txtGoldName)) l->SetText(Money(b.product.goldToAdd));
            if (auto* l = Label(b.button.Get(), txtGoldGift)) {
                std::string text = Engine::Localization::Get("Plus0Gold");
                ReplaceAll(text, "{[0]}", std::to_string(b.product.goldToAdd));
                l->SetText(text);
            }
            (void)Label(b.button.Get(), txtVehicleName);  // looked up, left as the scene wrote it
        }
        // SetUI may still bind a buy action to this button afterwards, but it leaves the
        // interactable state alone, so the button stays off.
        if (type == StoreProductType::noAds && Player::ins().Store.AdDisabled) DisableButton(b.button.Get());
    }
}

void UIStore::SetProductPrices() {
    if (auto* manager = StoreManager::Find()) manager->SetProductPrices([this](const Engine::Sdk::Product& p) { SetUI(p); });
}

void UIStore::SetUI(const Engine::Sdk::Product& product) {
    ProductButton* found = nullptr;
    for (auto& b : buttons)
        if (b.product.marketId() == product.definition.id) {
            found = &b;
            break;
        }
    if (!found || !found->button) return;
    auto* manager = StoreManager::Find();
    double price = product.metadata.localizedPrice;
    // The store answers 0 or 0.01 while it has no real price for the product.
    bool placeholder = price == 0 || std::fabs(price - 0.01) < 1e-9;
    // For a price of 0, a default currency of "$" and a defaultPrice of "1.99" the label reads
    // "$1.99"; a real price uses the store's own formatted text.
    std::string text = placeholder ? (manager ? manager->defaultCurrency : std::string("$")) + found->product.defaultPrice
                                   : product.metadata.priceString;
    if (auto* l = Label(found->button.Get(), txtPriceName)) l->SetText(text);
    std::string id = found->product.marketId();
    // Prepare runs again with each opening; without the clearing, a second visit would leave two
    // listeners and one press would buy twice.
    found->button->onClick.RemoveAllListeners();
    found->button->onClick.AddListener(this, [this, id] { BuyProductFunc(id); });
}

void UIStore::BuyProductFunc(const std::string& productId) {
    // The store itself waits for the games service before it buys.
    if (auto* store = StoreManager::store()) store->BuyProduct(productId, nullptr);
}

void UIStore::DisableButton(Engine::UI::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name();
    Log("---> Market-> DisableButton(Button btn) " + name);
    button->SetInteractable(false);
    for (auto* child : {&txtPriceName, &btnBuyName})
        if (auto* go = Utilities::FindExtensions::FindChild(button->gameObject(), *child)) go->SetActive(false);
    Log("---> Market-> ButtonDisabled: " + name);
}

void UIStore::SetRestoreButtons() {
    bool ios = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
    for (auto& b : buttons) {
        if (!b.isRestore || !b.button) continue;
        // The button is set both ways, so one the scene left hidden still appears on iPhone.
        b.button->gameObject()->SetActive(ios);
        if (!ios) continue;
        b.button->onClick.RemoveAllListeners();
        b.button->onClick.AddListener(this, [this] { RestoreFunc(); });
    }
}

void UIStore::RestoreFunc() {
    if (auto* store = StoreManager::store()) store->RestorePurchases();
}

void UIStore::SetGifts() {
    if (!Player::ins().FirstStorePayment || !txtFirstPurchaseReward) return;
    // The label's parent is hidden, so whatever shares it with the label disappears too; a label
    // without a parent is left as it is.
    if (auto* parent = txtFirstPurchaseReward->transform()->parent()) parent->gameObject()->SetActive(false);
}

} // namespace Game
