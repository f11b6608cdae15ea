/*
 * Moves the car between the player's current one, the working copy and the preview. ResetSelection
 * clones the current car into tempCarSave, BuildSelection builds the preview from that copy, and
 * SaveSelection clones it back and saves the wallet record.
 */
#include "game/frontend/MnGarage.h"

#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/PowersPanel.h"
#include "game/race/BuilderAll.h"
#include "game/race/BuilderData.h"

namespace Game {

void MnGarage::Start() { ResetSelection(); }

void MnGarage::ResetSelection() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    // A clone, so trying items leaves the current car alone. With no current car the working copy
    // keeps its contents and is still built.
    if (auto* current = assets->currentCarSave()) assets->tempCarSave = current->Clone();
    BuildSelection();
}

void MnGarage::BuildSelection() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    if (auto* builder = builderAll.Get()) {
        builder->BuildData(BuilderData(assets->tempCarSave));
        builder->BuildAll();
    }
    if (auto* ui = MnUiGarage::Find(); ui && ui->powersPanel) ui->powersPanel->Set();
}

void MnGarage::SaveSelection() {
    MnDebug::Log("SaveSelection");
    auto* assets = MnAssets::ins();
    if (!assets) return;
    assets->setCurrentCarSave(assets->tempCarSave.Clone());
    // The current car's id rides in the wallet record: without this save it is lost at restart.
    if (auto* wallet = MnPlayer::ins()) wallet->playerSave.Save(false);
}

} // namespace Game
