#pragma once
// The game's own settings on top of the library's.
#include "utilities/core/SettingsBase.h"

namespace Utilities {

class Settings : public SettingsBase {
public:
    std::string urlMarket = "market://details?id=com.varnu.roadvex";
    bool adsEnabled = true;
    bool testMode = false;
    bool disableLoginGameServices = false;
    // The games service's id of the leaderboard the game calls "World Score".
    std::string worldScoreLeaderboard = "World Score";

    void Read(const Engine::Json& j) override;
};

} // namespace Utilities
