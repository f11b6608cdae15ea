/*
 * Runs the main menu and leads from it into a race round. In the menu, UpdateAll copies wallet
 * values to the labels every second. When a race level loads, RaceLevelLoaded hooks the room's
 * sync start, with its own path and screens for Arena. The starter that fires unhooks itself,
 * waits in a coroutine and then asks MnArena to start the round; unloading drops a hook that has
 * not fired.
 */
#include "game/frontend/MnUiMain.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/core/AvatarSelection.h"
#include "game/core/IconManager.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/NewUIHelper.h"
#include "game/core/Player.h"
#include "game/frontend/UIHelper.h"

namespace Game {

void MnUiMain::Awake() {
    // The menu scene comes back after every race: its new copy gives way to the first one.
    auto* first = Find();
    if (first && first != this) {
        // Start, OnEnable and OnDisable may still be called on the copy being destroyed; the flag
        // keeps it from starting a second timer or releasing the avatar the first menu shows.
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Utilities::SingletonDD<MnUiMain>::Awake();
}

void MnUiMain::Start() {
    if (duplicate_) return;
    if (!adCanvasShowed) {
        adCanvasShowed = true;
        Show(canvasAd);
    }
    UIHelper::SetMainMenu();
    InvokeRepeating("UpdateAll", [this] { UpdateAll(); }, 0, 1);
    FetchUserData(0.5f);
}

void MnUiMain::OnEnable() {
    if (duplicate_) return;
    UpdateAvatar();
}

void MnUiMain::OnDisable() {
    if (duplicate_) return;
    if (auto* icons = IconManager::Find()) icons->ReleaseAvatar(Player::ins().Avatar);
}

void MnUiMain::FetchUserData(float delay) { StartCoroutine(FetchTask(delay)); }

Engine::Routine MnUiMain::FetchTask(float delay) {
    // The social SDK, the store and the games service come later; their steps skip until then.
    co_await Engine::WaitForSeconds(delay);
    co_await Engine::WaitForSeconds(2 * delay);
    co_await Engine::WaitForSeconds(delay);
}

void MnUiMain::UpdateAll() {
    auto* wallet = MnPlayer::Find();
    if (!wallet) return;
    // maxLevel counts from 0, so a stored 4 is shown as 5.
    if (maxLevelLb) maxLevelLb->SetText(std::to_string(wallet->levelSave.maxLevel + 1));
    if (userName) userName->SetText(wallet->playerSave.nick);
    if (cashLabel) cashLabel->SetText(std::to_string(wallet->playerSave.cash));
    if (goldLabel) goldLabel->SetText(std::to_string(wallet->playerSave.gold));
    bool offer = Player::ins().Offer;
    for (auto& b : offerButtons) Show(b, !offer);
    // The height is a fixed value, not an offset, so repeating this every second does not push the
    // button further.
    if (offer && playNowButton) {
        auto* t = playNowButton->transform();
        auto p = t->localPosition();
        t->SetLocalPosition({p.x, 60, p.z});
    }
}

void MnUiMain::UpdateAvatar() {
    int32_t id = Player::ins().Avatar;
    if (auto* picker = AvatarSelection::Find()) picker->selectedAvatarId = id;
    auto* icons = IconManager::Find();
    if (!icons) return;
    // The callback captures the image's Ref rather than this menu: a sprite that arrives after the
    // image is gone is simply dropped.
    Engine::Ref<Engine::UI::Image> slot = userSprite;
    icons->GetAvatar(id, false, [slot](Engine::UI::SpritePtr sprite) {
        if (slot) slot->sprite = sprite;
    });
}

void MnUiMain::AvatarSelectionButton() {
    auto* picker = AvatarSelection::Find();
    if (!picker) return;
    if (picker->avatarSelectionCanvas) picker->avatarSelectionCanvas->SetActive(true);
    picker->Prepare();
    if (auto* helper = NewUIHelper::Find()) helper->DeactivateUICameras();
}

void MnUiMain::DisableAll() {
    for (auto* o : {&refGeneral, &refMain, &refSettings, &refModes, &refPopups}) Show(*o, false);
    // The set-up frame shows one of its screens at a time: the one a handler shows next.
    for (auto* o : {&refMode, &refScene, &refDayTime, &refLevelSelectionBoard, &refArenaWait, &refArenaFound}) Show(*o, false);
}

void MnUiMain::UnlockAllCarsSuccess() {
    if (auto* wallet = MnPlayer::Find()) {
        wallet->playerSave.allCars = true;
        wallet->Save(false);
    }
    UpdateAll();
}

void MnUiMain::LoadMainMenu() {
    // The arena is left before the scene changes; MnLoader does the loading when present, with a
    // plain scene load as the fallback.
    if (auto* arena = MnArena::Find()) arena->LeaveArena();
    if (auto* loader = MnLoader::Find()) loader->LoadLevel(2, true);
    else Engine::SceneManager::LoadScene(2);
    // Cleared so that another Back press does not start a second return to the menu.
    backOn_ = false;
}

void MnUiMain::RaceLevelLoaded() {
    MnDebug::Log("RaceLevelLoaded");
    DisableAll();
    auto* room = MnRoom::Find();
    // Hooks left from an earlier level go first, or one sync start would run a starter twice.
    DropStarters();
    auto* assets = MnAssets::Find();
    bool arena = assets && assets->gameMode.mode == "Arena";
    // Outside Arena there is no waiting screen: the menu stays hidden and only the start hook is
    // set.
    if (!arena) {
        if (room) {
            raceStarterOn_ = true;
            raceStarterId_ = room->OnSyncStart.AddListener(this, [this] { RaceStarter(); });
        }
        return;
    }
    Show(refGeneral);
    Show(refModes);
    Show(refArenaWait);
    backOn_ = true;
    auto previous = UIHelper::OnBackButton;
    Engine::Ref<MnUiMain> self(this);
    // The earlier handler still runs first. If it was set here for a previous level, its
    // LoadMainMenu clears backOn_, so one press makes one return; after an unload the cleared flag
    // keeps the handler quiet.
    UIHelper::OnBackButton = [self, previous] {
        if (previous) previous();
        if (self && self->backOn_) self->LoadMainMenu();
    };
    if (room) {
        arenaStarterOn_ = true;
        arenaStarterId_ = room->OnSyncStart.AddListener(this, [this] { ArenaStarter(); });
    }
}

void MnUiMain::RaceLevelUnloaded() {
    MnDebug::Log("RaceLevelUnloaded");
    backOn_ = false;
    DropStarters();
}

void MnUiMain::DropStarters() {
    auto* room = MnRoom::Find();
    // An id counts only while its flag is set. The flags are cleared even when the room is gone,
    // since nothing is then left to unhook.
    if (room && raceStarterOn_) room->OnSyncStart.RemoveListener(raceStarterId_);
    if (room && arenaStarterOn_) room->OnSyncStart.RemoveListener(arenaStarterId_);
    raceStarterOn_ = arenaStarterOn_ = false;
}

void MnUiMain::RaceStarter() {
    // Unhooked on the first signal, so a repeated sync start cannot launch a second countdown.
    if (auto* room = MnRoom::Find(); room && raceStarterOn_) room->OnSyncStart.RemoveListener(raceStarterId_);
    raceStarterOn_ = false;
    StartCoroutine(RaceStartTask());
}

Engine::Routine MnUiMain::RaceStartTask() {
    co_await Engine::WaitForSeconds(1);
    // Looked up after the wait, because the arena may have gone during that second.
    if (auto* arena = MnArena::Find()) arena->RoundStarter();
}

void MnUiMain::ArenaStarter() {
    if (auto* room = MnRoom::Find(); room && arenaStarterOn_) room->OnSyncStart.RemoveListener(arenaStarterId_);
    arenaStarterOn_ = false;
    // This also hides the general and modes frames, so both are shown again with the found screen
    // in place of the wait screen.
    DisableAll();
    Show(refGeneral);
    Show(refModes);
    Show(refArenaFound);
    StartCoroutine(ArenaStartTask());
}

Engine::Routine MnUiMain::ArenaStartTask() {
    // The found screen stays for 4 seconds; with the 1-second wait further down, the round starts
    // about 5 seconds after the signal.
    co_await Engine::WaitForSeconds(4);
    // The opponent may have left during the found screen: an ended round neither charges nor starts.
    auto* arena = MnArena::Find();
    if (!arena || arena->isFinished) co_return;
    // Kept: the round starts whatever the charge gave (the entry was checked at the choice).
    if (auto* wallet = MnPlayer::Find()) wallet->AddCash(-500, false, 0, true);
    DisableAll();
    co_await Engine::WaitForSeconds(1);
    // Fetched and checked anew: the pointer from before the wait may be stale, and the round may
    // have ended in that second.
    arena = MnArena::Find();
    if (arena && !arena->isFinished) arena->RoundStarter();
}

} // namespace Game
