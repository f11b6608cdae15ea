/*
 * Takes a priced garage item from its marks through preview to purchase, working on MnAssets'
 * tempCarSave. The hooks Owned and Current tell which ownership list and which fitted-item field a
 * subclass uses. When SetMarks meets the fitted item it starts the select chain, which writes the
 * id, rebuilds the preview and sets up the shared screen buttons.
 */
#include "game/frontend/GaragePartButton.h"

#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"

namespace Game {

bool GaragePartButton::OwnedNow() const {
    auto* assets = MnAssets::ins();
    auto* entry = asset.Get();
    return assets && entry && ArrayEx::Get(Owned(assets->tempCarSave), entry->id);
}

void GaragePartButton::SetMarks() {
    Show(selectionMark, false);
    Show(lockMark, false);
    auto* entry = asset.Get();
    auto* assets = MnAssets::ins();
    if (!entry || !assets) return;
    // Price 0 means free: such an item shows no lock even without an ownership record.
    if (entry->price != 0 && !OwnedNow()) Show(lockMark, true);
    // The lock mark must be settled by now, because AutoSelect ends in SelectionButtons, which
    // reads it to choose between Buy and Select.
    if (Current(assets->tempCarSave) == entry->id) {
        Show(selectionMark, true);
        AutoSelect();
    }
}

void GaragePartButton::BuildSelection() {
    MnDebug::Log(BuildLog());
    auto* assets = MnAssets::ins();
    auto* entry = asset.Get();
    if (!assets || !entry) return;
    Current(assets->tempCarSave) = entry->id;
    if (auto* garage = MnGarage::Find()) garage->BuildSelection();
}

void GaragePartButton::SelectionButtons() {
    auto* ui = MnUiGarage::Find();
    auto* entry = asset.Get();
    if (!ui || !entry) return;
    ui->DisableGarageButtons();
    // The purchase callback is kept by MnGarage beyond this call, so it holds a Ref and tests it
    // before use.
    if (lockMark && lockMark->activeSelf())
        ui->OfferPurchase(entry->price, false, [self = Engine::Ref<GaragePartButton>(this)] {
            if (self) self->BuyButtonDeleg();
        });
    else ui->EnableSelect();
    ui->ShowSelect();
}

void GaragePartButton::Select() {
    AutoSelect();
    auto* entry = asset.Get();
    if (entry && (entry->price == 0 || OwnedNow()))
        if (auto* garage = MnGarage::Find()) garage->SaveSelection();
}

void GaragePartButton::BuyButtonDeleg() {
    auto* entry = asset.Get();
    auto* assets = MnAssets::ins();
    if (!entry || !assets) return;
    // Buy runs this before charging. Both the fitted id and the ownership are written before
    // SaveSelection, since that clones the working copy as it stands.
    bool bought = Buy(entry->price, [this, entry, assets] {
        Current(assets->tempCarSave) = entry->id;
        ArrayEx::Set(Owned(assets->tempCarSave), entry->id, true, false);
        if (auto* garage = MnGarage::Find()) garage->SaveSelection();
    });
    if (!bought) return;
    UpdateGrid();
    Select();
}

} // namespace Game
