#pragma once
// An item unlocked once for cash, for good (the store keeps it): until then its own hit test is
// off and its buy button shows the price.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class PlayerPrefsUnlockButton : public Engine::Component {
    ROADVEX_TYPE(PlayerPrefsUnlockButton)
public:
    int32_t price = 0;
    std::string key;
    bool _bool = false;  // unlocked
    Engine::Ref<Engine::GameObject> unlockedCollider;  // the item, usable once unlocked
    Engine::Ref<Engine::GameObject> unlockButton;
    Engine::Ref<Engine::UI::TextGraphic> priceLabel;

    void SetButton();
    // Spends `price` through the wallet, which shows its own popup when the cash is short.
    void TryBuy();
    void Save();
    void OnEnable() override;
};

} // namespace Game
