#include "game/frontend/UIHelper.h"

#include "engine/core/Runtime.h"
#include "game/core/MnDebug.h"
#include "game/frontend/StoreManager.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/AdsLink.h"
#include "game/core/MnTime.h"
#include "game/race/MnMission.h"
#include "game/race/MnUiScore.h"

namespace Game {

namespace {
const bool g_resetHooked = [] {
    // The front end's shared slots start empty again with every runtime.
    Engine::Runtime::AddResetHandler([] {
        UIHelper::OnBackButton = [] {};
        StoreManager::selectedStore.reset();
    });
    return true;
}();
} // namespace

void UIHelper::NotEnoughCash() {
    (void)g_resetHooked;
    MnDebug::Log("NotEnoughMoney");
}

void UIHelper::NotEnoughGold() { MnDebug::Log("NotEnoughGold"); }

void UIHelper::SetMainMenu() { MnDebug::Log("SetMainMenu"); }

void UIHelper::ContinueSucceed() {
    auto* arena = MnArena::Find();
    if (arena && arena->myAvatar)
        if (auto* ghost = arena->myAvatar->GetComponentInChildren<GhostEffect>(true)) ghost->SetGhostTime(2);
    if (auto* score = MnUiScore::Find()) score->CloseContinueWindow(true);
    MnTime::SetPause(false, false);
}

void UIHelper::ContinueNoButton() {
    if (auto* score = MnUiScore::Find()) score->CloseContinueWindow(false);
}

void UIHelper::ContinueWatchButton() {
    AdsLink::ShowRewarded([] {
        if (auto* score = MnUiScore::Find()) score->Invoke("ContinueSucceed", [] { ContinueSucceed(); }, 0.5f);
    });
}

void UIHelper::ScoreWindowWatch() {
    auto* score = MnUiScore::Find();
    if (!score || score->rewardedAdsClicked) return;
    // The button goes on the frame of the press; the draw still waits for the swing's end.
    score->rewardedAdsClicked = true;
    if (score->adsButton) score->adsButton->SetActive(false);
    AdsLink::ShowRewarded([] {
        if (auto* s = MnUiScore::Find()) s->PayWheel();
    });
}

} // namespace Game
