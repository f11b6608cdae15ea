#include "game/frontend/FlagButton.h"

#include "game/core/ButtonFX.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/FlagGrid.h"
#include "game/frontend/SettingsWindow.h"

namespace Game {

std::string FlagButton::RegionName(const std::string& code) {
    auto* assets = MnAssets::Find();
    if (assets && assets->dbRegions) {
        auto* region = assets->dbRegions->GetByName(code);
        if (region && region->name == code && !region->assetName.empty()) return region->assetName;
    }
    return code;
}

void FlagButton::Start() {
    auto* wallet = MnPlayer::ins();
    bool selected = wallet && wallet->playerSave.flag == id;
    if (selectionMark) selectionMark->SetActive(selected);
    auto* grid = FlagGrid::Find();
    if (flagSprite && grid && grid->flagAtlas) flagSprite->sprite = grid->flagAtlas->GetSprite(id);
    std::string name = RegionName(id);
    if (flagName) flagName->SetText(name);
    gameObject()->SetName(id == "000" ? std::string("000") : name);
    // Kept: the selected button clicks itself, so its sound plays as the grid builds.
    if (selected) OnClick();
}

void FlagButton::OnClick() {
    auto* wallet = MnPlayer::ins();
    if (!wallet) return;
    bool changed = wallet->playerSave.flag != id;
    wallet->playerSave.flag = id;
    if (auto* window = SettingsWindow::Find(); window && window->flag && flagName) window->flag->SetText(flagName->text());
    ButtonFX::PlayButtonSound();
    // Saved at once: the window's next save may never come before the player quits.
    if (changed) wallet->Save(false);
}

} // namespace Game
