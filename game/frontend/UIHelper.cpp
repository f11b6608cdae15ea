#include "game/frontend/UIHelper.h"

#include "engine/core/Runtime.h"
#include "game/core/MnDebug.h"
#include "game/frontend/StoreManager.h"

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

} // namespace Game
