/*
 * Runs the garage screens and the single set of Buy, Upgrade and Select buttons that the items
 * share. An item first calls DisableGarageButtons to clear what the last one left, then
 * OfferPurchase or EnableSelect, and finally ShowSelect.
 */
#include "game/frontend/MnUiGarage.h"

#include "game/core/MnDebug.h"
#include "game/core/MnTime.h"
#include "game/frontend/GridBody.h"
#include "game/frontend/GridColor.h"
#include "game/frontend/GridUpgrade.h"
#include "game/frontend/GridWheel.h"
#include "game/frontend/MnGarage.h"

namespace Game {

void MnUiGarage::Start() {
    MnTime::SetPause(false, false);
    DisableAll();
    Show(refMain, true);
}

void MnUiGarage::DisableGarageButtons() {
    if (selectButton) {
        // Touch and visibility are switched separately: after this, ShowSelect alone gives a
        // Select that is seen but cannot be pressed, as for a locked item.
        selectButton->SetInteractable(false);
        selectButton->gameObject()->SetActive(false);
    }
    Show(coinPriceObj, false);
    Show(buyButton, false);
    Show(upgradeButton, false);
    Show(giftLabelObj, false);
}

void MnUiGarage::DisableAll() {
    Show(refMain, false);
    Show(refGarage, false);
}

void MnUiGarage::Connect() { MnDebug::Log("Connect"); }

void MnUiGarage::OfferPurchase(int price, bool upgrade, std::function<void()> purchase) {
    if (coinPriceLabel) coinPriceLabel->SetText(std::to_string(price));
    Show(coinPriceObj, true);
    Show(upgrade ? upgradeButton : buyButton, true);
    // Only the callback of the button being shown is replaced; the other one keeps its old value
    // while its button is hidden.
    if (auto* garage = MnGarage::Find()) (upgrade ? garage->upgradeButtonDelegates : garage->buyButtonDelegates) = std::move(purchase);
}

void MnUiGarage::EnableSelect() {
    if (selectButton) selectButton->SetInteractable(true);
}



void MnUiGarage::ShowSelect() {
    if (selectButton) selectButton->gameObject()->SetActive(true);
}



void MnUiGarage::OpenMenu(const Obj& menu) {
    for (auto* m : {&refBodyMenu, &refColorMenu, &refWheelMenu, &refUpgradeMenu}) Show(*m, false);
    // Must come before the grid refresh below, because the buttons take their marks from the
    // working copy; otherwise an unsaved preview would be marked as the fitted item.
    if (auto* garage = MnGarage::Find()) garage->ResetSelection();
    Show(refGarage, true);
    Show(menu, true);
    if (menu == refBodyMenu && gridBody) gridBody->UpdateButtons();
    if (menu == refColorMenu && gridColor) gridColor->UpdateButtons();
    if (menu == refWheelMenu && gridWheel) gridWheel->UpdateButtons();
    if (menu == refUpgradeMenu && gridUpgrade) gridUpgrade->UpdateButtons();
}

void MnUiGarage::OpenGarage() {
    Show(refMain, false);
    OpenMenu(refBodyMenu);
}

} // namespace Game
