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
    // The menu's outside links: other games, the promoted game, the three social pages.
    std::string urlOtherGames = "https://roadvex.example/games";
    std::string urlPlayNow = "https://roadvex.example/play";
    std::string urlFacebook = "https://roadvex.example/facebook";
    std::string urlTwitter = "https://roadvex.example/twitter";
    std::string urlYoutube = "https://roadvex.example/youtube";
    // The games service's id of the leaderboard the game calls "World Score".
    std::string worldScoreLeaderboard = "World Score";

    void Read(const Engine::Json& j) override;
};

} // namespace Utilities
