/*
 * Sells upgrade steps for one value of the car held in tempCarSave. SetMarks reads the level and
 * derives label and price, SelectionButtons offers that price, and UpButtonDeleg charges it,
 * raises the level and refreshes the displays.
 */
#include "game/frontend/ButtonUpgrade.h"

#include <cmath>
#include <sstream>

#include "engine/core/Localization.h"
#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/GridUpgrade.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/PowersPanel.h"
#include "game/race/AssetBody.h"

namespace Game {

// The price grows with both the body's base value and the level already bought: value 0.5 at level
// 1 costs 11,000.
int ButtonUpgrade::Price(float value, float level) {
    float p = (2.0f * value + 0.1f * level) * 10000.0f;
    return int(std::floor(p));
}

std::string ButtonUpgrade::Label(float level) {
    // Exact comparison works because steps of 0.5 have exact float values. Below the maximum, the
    // label names the level the next purchase reaches.
    if (level == kMax) return Engine::Localization::Get("Max");
    std::ostringstream s;
    s << "%+" << (level + kStep);
    return s.str();
}

void ButtonUpgrade::SetMarks() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    curValue = ArrayEx::Get(assets->tempCarSave.upgrades, index);
    if (valueLabel) valueLabel->SetText(Label(curValue));
    auto* body = assets->dbParts ? dynamic_cast<AssetBody*>(assets->dbParts->GetByID(0, assets->tempCarSave.id)) : nullptr;
    float v = body && index < body->perfInfos.size() ? body->perfInfos[index].value : 0.0f;
    price = Price(v, curValue);
}

void ButtonUpgrade::SelectionButtons() {
    auto* ui = MnUiGarage::Find();
    if (!ui) return;
    ui->DisableGarageButtons();
    if (curValue != kMax)
        ui->OfferPurchase(price, true, [self = Engine::Ref<ButtonUpgrade>(this)] {
            if (self) self->UpButtonDeleg();
        });
    ui->EnableSelect();
    ui->ShowSelect();
}

void ButtonUpgrade::UpButtonDeleg() {
    auto* assets = MnAssets::ins();
    auto* wallet = MnPlayer::ins();
    // AddCash stands last so that a level already at the maximum, or a missing manager, ends the
    // call before any cash is taken.
    if (!assets || !wallet || curValue >= kMax || !wallet->AddCash(-price, false, 0, true)) return;
    ArrayEx::Set(assets->tempCarSave.upgrades, index, curValue + kStep, false);
    if (auto* garage = MnGarage::Find()) garage->SaveSelection();
    if (auto* ui = MnUiGarage::Find()) {
        if (ui->gridUpgrade) ui->gridUpgrade->UpdateButtons();
        if (ui->powersPanel) ui->powersPanel->Set();
    }
}

} // namespace Game
