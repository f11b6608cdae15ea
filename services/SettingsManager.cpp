#include "services/SettingsManager.h"

#include "engine/core/Log.h"
#include "game/core/MnDebug.h"
#include "game/core/Player.h"

namespace Utilities {

namespace {
SettingsManagerBase* Create(Engine::GameObject* go) { return go->AddComponent<SettingsManager>(); }
// Whoever asks first, through either type, gets the game's manager.
const bool g_creator = [] {
    SettingsManagerBase::SetCreator(&Create);
    return true;
}();
} // namespace

SettingsManager* SettingsManager::ins() {
    (void)g_creator;
    SettingsManagerBase::SetCreator(&Create);
    return dynamic_cast<SettingsManager*>(SettingsManagerBase::ins());
}

void SettingsManager::Start() {
    LoadSettings();
    // With the switch off no subsystem writes a line, errors included.
    if (auto* s = settings(); s && !s->DebugLog) Engine::Debug::SetEnabled(false);
    if (gameSettings) gameSettings->setShowPanelOnStart("");
    auto now = Engine::DateTime::Now();
    if (Game::Player::IsFirstRun("FirstRun")) {
        Game::MnDebug::Log("First Run!");
        rateAppTime_ = now.AddSeconds(86400);
        return;
    }
    auto& player = Game::Player::ins();
    player.FirstRun = false;
    ++player.RunCount;
    Game::Player::Save(false, false);
    rateAppTime_ = now;
    Game::MnDebug::Log("Second Run!");
}

} // namespace Utilities
