#include "game/frontend/MnUiMain.h"

#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"

namespace Game {

void MnUiMain::RaceLevelLoaded() {
    MnDebug::Log("RaceLevelLoaded");
    DisableAll();
    auto* assets = MnAssets::ins();
    if (assets && assets->gameMode.mode == "Arena") return;  // the arena starter is the menu screens' own
    if (auto* room = MnRoom::ins()) {
        room->OnSyncStart.RemoveListener(raceStarterId_);
        raceStarterId_ = room->OnSyncStart.AddListener(this, [this] { RaceStarter(); });
    }
}

void MnUiMain::RaceLevelUnloaded() {
    MnDebug::Log("RaceLevelUnloaded");
    if (auto* room = MnRoom::Find()) room->OnSyncStart.RemoveListener(raceStarterId_);
    raceStarterId_ = 0;
}

void MnUiMain::RaceStarter() {
    if (auto* room = MnRoom::Find()) room->OnSyncStart.RemoveListener(raceStarterId_);
    raceStarterId_ = 0;
    StartCoroutine(StartAfterSecond());
}

Engine::Routine MnUiMain::StartAfterSecond() {
    co_await Engine::WaitForSeconds(1);
    if (auto* arena = MnArena::Find()) arena->RoundStarter();
}

} // namespace Game
