/*
 * Sells nitro for the car being tuned. SetMarks reads the tank and derives the next fill and its
 * price, SelectionButtons offers that price, and UpButtonDeleg charges the wallet and raises the
 * tank. Fill and price are kept between these steps, so SetMarks has to run before an offer is
 * made.
 */
#include "game/frontend/NosButton.h"

#include <cmath>

#include "engine/core/Localization.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/GridUpgrade.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/PowersPanel.h"

namespace Game {

int NosButton::PriceFor(float fill) { return int(std::ceil(fill * 7500.0f)); }

void NosButton::SetMarks() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    curValue = assets->tempCarSave.curNos;
    fillAmount = FillFor(curValue);
    if (valueLabel)
        valueLabel->SetText(curValue >= 1.0f ? Engine::Localization::Get("Max") : "+" + std::to_string(int(std::lround(fillAmount * 100.0f))));
    price = PriceFor(fillAmount);
}

void NosButton::SelectionButtons() {
    auto* ui = MnUiGarage::Find();
    if (!ui) return;
    ui->DisableGarageButtons();
    // A full tank has a fill of 0, hence a price of 0, and gets no purchase offer.
    if (price > 0)
        ui->OfferPurchase(price, true, [self = Engine::Ref<NosButton>(this)] {
            if (self) self->UpButtonDeleg();
        });
    ui->EnableSelect();
    ui->ShowSelect();
}

void NosButton::UpButtonDeleg() {
    auto* assets = MnAssets::ins();
    auto* wallet = MnPlayer::ins();
    // AddCash stands last in the test, so nothing is charged when another condition fails, and a
    // refused charge leaves the tank as it was.
    if (!assets || !wallet || price <= 0 || !wallet->AddCash(-price, false, 0, true)) return;
    assets->tempCarSave.curNos += fillAmount;
    if (auto* garage = MnGarage::Find()) garage->SaveSelection();
    if (auto* ui = MnUiGarage::Find()) {
        if (ui->gridUpgrade) ui->gridUpgrade->UpdateButtons();
        if (ui->powersPanel) ui->powersPanel->Set();
    }
}

} // namespace Game
