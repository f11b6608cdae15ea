/*
 * Ties one grid button to a body in the parts table and to the player's save for it. SetButton
 * loads both and then sets the marks; BuildSelection hands the save to the garage through
 * tempCarSave. SelectionButtons decides between select, purchase and level label, while Select and
 * BuyButtonDeleg commit the choice through the garage's SaveSelection.
 */
#include "game/frontend/ButtonBody.h"

#include "engine/core/Localization.h"
#include "engine/ui/Atlases.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/GridBody.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"

namespace Game {

void ButtonBody::SetButton() {
    auto* assets = MnAssets::ins();
    auto* body = assets && assets->dbParts ? dynamic_cast<AssetBody*>(assets->dbParts->GetByIndex(0, index)) : nullptr;
    asset = body;
    // A missing entry leaves asset empty, and the other methods test for that before they use the
    // body.
    if (!body) return;
    spriteName = "body_" + std::to_string(body->id);
    if (assetSprite)
        if (auto sprite = Engine::UI::Atlases::FindSprite(spriteName)) assetSprite->sprite = sprite;
    if (assetName) assetName->SetText(body->assetName);
    auto& saves = assets->carSaves;
    // Saves are looked up by body id, not by grid index. An id past the end of the list, or an
    // entry of another type, gets a fresh save for that id.
    auto* save = saves && body->id < saves->assets.size() ? dynamic_cast<AssetCarSave*>(saves->assets[body->id].get()) : nullptr;
    if (save) assetSave = *save;
    else assetSave = AssetCarSave(body->id);
    SetMarks();
}

void ButtonBody::SetMarks() {
    Show(selectionMark, false);
    Show(lockMark, false);
    Show(giftMark, false);
    auto* body = asset.Get();
    if (!body) return;
    if (!assetSave.owned) {
        // The gift mark takes precedence over the lock. Unowned, a giftLevel of 3 shows the gift;
        // -1 with a price of 5000 shows the lock; -1 with price 0 shows neither.
        if (body->giftLevel != -1) Show(giftMark, true);
        else if (body->price != 0) Show(lockMark, true);
    }
    auto* wallet = MnPlayer::ins();
    if (wallet && wallet->playerSave.lastCar == body->id) {
        Show(selectionMark, true);
        AutoSelect();
    }
}

void ButtonBody::BuildSelection() {
    MnDebug::Log("BuildBody");
    auto* assets = MnAssets::ins();
    if (!assets) return;
    assets->tempCarSave = assetSave.Clone();
    if (auto* garage = MnGarage::Find()) garage->BuildSelection();
}

void ButtonBody::SelectionButtons() {
    auto* ui = MnUiGarage::Find();
    auto* body = asset.Get();
    if (!ui || !body) return;
    ui->DisableGarageButtons();
    if (body->price == 0 || assetSave.owned) ui->EnableSelect();
    else ui->OfferPurchase(body->price, false, [self = Engine::Ref<ButtonBody>(this)] {
        if (self) self->BuyButtonDeleg();
    });
    if (body->giftLevel >= 0) {
        // A gift car is never offered for cash.
        ui->DisableGarageButtons();
        auto* wallet = MnPlayer::ins();
        if (wallet && wallet->levelSave.maxLevel < body->giftLevel) {
            MnUiGarage::Show(ui->giftLabelObj, true);
            // Levels count from 0 in the save, so a giftLevel of 4 is shown to the player as 5.
            if (ui->giftLabel) ui->giftLabel->SetText(Engine::Localization::GetFormat("RequiresLevel0", std::to_string(body->giftLevel + 1)));
        } else {
            ui->EnableSelect();
        }
    }
    ui->ShowSelect();
}

// Ownership is tested first, then the gift level, then the price: an unowned gift car with
// giftLevel 4 becomes usable at maxLevel 4.
bool ButtonBody::Usable() const {
    auto* body = asset.Get();
    auto* wallet = MnPlayer::ins();
    if (!body) return false;
    if (assetSave.owned) return true;
    // A gift car is free but only once its level is reached; its price of 0 must not unlock it.
    if (body->giftLevel >= 0) return wallet && wallet->levelSave.maxLevel >= body->giftLevel;
    return body->price == 0;
}

void ButtonBody::Select() {
    AutoSelect();
    // An unusable car still gets AutoSelect, but it is not saved as the player's choice.
    if (Usable())
        if (auto* garage = MnGarage::Find()) garage->SaveSelection();
}

void ButtonBody::BuyButtonDeleg() {
    auto* body = asset.Get();
    auto* assets = MnAssets::ins();
    if (!body || !assets) return;
    bool bought = Buy(body->price, [assets] {
        assets->tempCarSave.owned = true;
        if (auto* garage = MnGarage::Find()) garage->SaveSelection();
    });
    if (!bought) return;
    if (auto* ui = MnUiGarage::Find(); ui && ui->gridBody) ui->gridBody->UpdateButtons();
    // Select comes after the grid refresh because Usable reads assetSave, whereas the purchase
    // sets owned on tempCarSave.
    Select();
}

} // namespace Game
