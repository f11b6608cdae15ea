/*
 * Each button writes its value into the shared game mode, and the time of day, chosen last, starts
 * the race load. For an arena race that last step first checks the cash and the connection, and
 * stops if either fails.
 */
#include "game/frontend/RaceSetupButtons.h"

#include "engine/core/Localization.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/MnPhoton.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/frontend/UIHelper.h"

namespace Game {

void ButtonMode::OnClick() {
    if (auto* assets = MnAssets::ins()) assets->gameMode.mode = value;
    // An arena room takes two players; every other mode is set to one.
    if (auto* photon = MnPhoton::Find()) photon->SetMaxPlayer(value == "Arena" ? 2 : 1);
}

void ButtonScene::OnClick() {
    if (auto* assets = MnAssets::ins()) assets->gameMode.scene = value;
}

void ButtonDayTime::OnClick() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    assets->gameMode.dayTime = value;
    if (assets->gameMode.mode == "Arena") {
        auto* wallet = MnPlayer::Find();
        if (!wallet) return;
        // Exactly 500 is enough. With enough cash nothing is charged here; the amount is only
        // checked before the load.
        if (wallet->playerSave.cash < 500) {
            // The wallet refuses the charge and shows the not-enough-cash popup.
            wallet->AddCash(-500, false, 0, true);
            return;
        }
        auto& rooms = Engine::Rooms::RoomsClient::Main();
        // Offline mode may still report a connection, so it is tested separately and refused as
        // well.
        if (!rooms.IsConnected() || rooms.OfflineMode()) {
            if (auto* popup = MnPopup::Find())
                popup->ShowMessage(Engine::Localization::Get("Warning"), Engine::Localization::Get("PleaseTryAgain"));
            return;
        }
    }
    UIHelper::LoadRacingLevel();
}

} // namespace Game
