/*
 * Fills the button from table 1 of the parts by index; wheel id 3 looks for the sprite "Wh_3".
 */
#include "game/frontend/ButtonWheel.h"

#include "engine/ui/Atlases.h"
#include "game/core/MnAssets.h"
#include "game/frontend/GridWheel.h"
#include "game/frontend/MnUiGarage.h"

namespace Game {

void ButtonWheel::SetButton() {
    auto* assets = MnAssets::ins();
    auto* wheel = assets && assets->dbParts ? dynamic_cast<AssetBaseM*>(assets->dbParts->GetByIndex(1, index)) : nullptr;
    asset = wheel;
    if (!wheel) return;
    spriteName = "Wh_" + std::to_string(wheel->id);
    // When no sprite is found, the image keeps the one it had.
    if (assetSprite)
        if (auto sprite = Engine::UI::Atlases::FindSprite(spriteName)) assetSprite->sprite = sprite;
    SetMarks();
}

void ButtonWheel::UpdateGrid() const {
    if (auto* ui = MnUiGarage::Find(); ui && ui->gridWheel) ui->gridWheel->UpdateButtons();
}

} // namespace Game
