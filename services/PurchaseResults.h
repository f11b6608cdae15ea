#pragma once
// What the player sees and owns after a store purchase or restore: the special offer's grant,
// the restore result popup, and a store button with fixed cash and gold amounts.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/Singleton.h"

namespace Services {

class MnProducts : public Utilities::Singleton<MnProducts> {
    ROADVEX_TYPE(MnProducts)
public:
    static constexpr int kOfferCar = 17;
    // The store's grant for a one-time product: an id naming the offer grants it once.
    static void NonConsumableSuccess(const std::string& value);
    static void Offer();
};

class MnPurchase : public Utilities::Singleton<MnPurchase> {
    ROADVEX_TYPE(MnPurchase)
public:
    static inline bool isAmazon = false;  // declared for a store variant
    Engine::Event<bool> OnPurchaseFinish;
    Engine::Event<bool> OnRestoreFinish;

    void Setup();
    void RestorePuchases() {}
    // `value` is the store's own restore result.
    void RestoreSuccessPopup(bool value);
};

// No scene places one: its TryPurchase buys nothing, the store screen sells.
class PurchaseButton : public Engine::Component {
    ROADVEX_TYPE(PurchaseButton)
public:
    std::string id;
    int32_t cash = 0;
    int32_t gold = 0;
    Engine::Ref<Engine::UI::TextGraphic> priceLabel;

    void OnClick() { TryPurchase(); }
    void TryPurchase();
    void OnPurchaseFinish(bool value);
    void TryRestore(bool value);
    void OnSuccess();
    void OnFail();
    // The success text: one line per granted amount, the gold line after a line feed.
    std::string SuccessText() const;
};

} // namespace Services
