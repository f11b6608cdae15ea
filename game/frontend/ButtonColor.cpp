/*
 * Fills the button from the colour table by index, then sets its marks.
 */
#include "game/frontend/ButtonColor.h"

#include "game/core/MnAssets.h"
#include "game/frontend/GridColor.h"
#include "game/frontend/MnUiGarage.h"
#include "game/race/AssetColor.h"

namespace Game {

void ButtonColor::SetButton() {
    auto* assets = MnAssets::ins();
    auto* paint = assets && assets->dbColors ? dynamic_cast<AssetColor*>(assets->dbColors->GetByIndex(index)) : nullptr;
    asset = paint;
    // Without a paint, asset is already empty and the swatch keeps its former colour.
    if (!paint) return;
    if (assetSprite) assetSprite->color = paint->tintColor;
    SetMarks();
}

void ButtonColor::UpdateGrid() const {
    if (auto* ui = MnUiGarage::Find(); ui && ui->gridColor) ui->gridColor->UpdateButtons();
}

} // namespace Game
