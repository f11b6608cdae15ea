#include "game/frontend/GarageItemButton.h"

#include "engine/core/Messenger.h"
#include "game/core/MnPlayer.h"

namespace Game {

void GarageItemButton::AutoSelect() {
    SetSelect();
    BuildSelection();
    SelectionButtons();
}

void GarageItemButton::SetSelect() {
    // Every selection mark of this kind hides itself; then this one shows.
    Engine::Messenger::Broadcast("Toggle", std::string(SubType()), false);
    Show(selectionMark, true);
}

bool GarageItemButton::Pay(int32_t price) {
    auto* wallet = MnPlayer::ins();
    return wallet && wallet->AddCash(-price, false, 0, true);
}

bool GarageItemButton::Buy(int32_t price, const std::function<void()>& grant) {
    auto* wallet = MnPlayer::ins();
    if (!wallet) return false;
    if (wallet->playerSave.cash < price) return Pay(price);  // refused, with its popup
    grant();
    return Pay(price);
}

} // namespace Game
