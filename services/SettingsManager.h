#pragma once
// The game's settings manager: the library's manager (one object answers both `ins`), the game
// settings asset, and the count of program runs with the earliest review-prompt time.
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "game/core/GameSettings.h"
#include "utilities/core/Settings.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Utilities {

class SettingsManager : public SettingsManagerBase {
    ROADVEX_TYPE(SettingsManager)
public:
    std::shared_ptr<Game::GameSettings> gameSettings = std::make_shared<Game::GameSettings>();
    std::vector<std::string> fonts;  // not used by code
    bool fontsLoaded = false;        // not used by code
    bool opportunityShown = false;   // not used by code

    // The same object as SettingsManagerBase::ins; creates a SettingsManager when there is none.
    static SettingsManager* ins();
    // The loaded settings asset, or nothing.
    Settings* settings() const { return dynamic_cast<Settings*>(settingsAsset.get()); }

    Engine::DateTime rateAppTime() const { return rateAppTime_; }
    void setRateAppTime(Engine::DateTime value) { rateAppTime_ = value; }

    void Start() override;

private:
    Engine::DateTime rateAppTime_;
};

} // namespace Utilities
