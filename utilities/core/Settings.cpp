/*
 * Fills the library's fields and the game's own from one flat JSON object, the base class reading
 * its part first.
 */
#include "utilities/core/Settings.h"

namespace Utilities {

void Settings::Read(const Engine::Json& j) {
    SettingsBase::Read(j);
    constexpr std::string_view ctx = "Settings";
    Engine::JsonRead(j, "urlMarket", urlMarket, ctx);
    Engine::JsonRead(j, "adsEnabled", adsEnabled, ctx);
    Engine::JsonRead(j, "testMode", testMode, ctx);
    Engine::JsonRead(j, "disableLoginGameServices", disableLoginGameServices, ctx);
    // Each key is paired with the address of its field, so one call serves all the links; the
    // first pair fixes the type for the rest.
    for (auto [key, field] : {std::pair{"urlOtherGames", &urlOtherGames}, {"urlPlayNow", &urlPlayNow}, {"urlFacebook", &urlFacebook},
                              {"urlTwitter", &urlTwitter}, {"urlYoutube", &urlYoutube}})
        Engine::JsonRead(j, key, *field, ctx);
    Engine::JsonRead(j, "worldScoreLeaderboard", worldScoreLeaderboard, ctx);
}

} // namespace Utilities
