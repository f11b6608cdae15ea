/*
 * Address scans the list in order, so the first entry wins when a region appears twice; Open
 * passes the result on.
 */
#include "game/core/OpenUrlByCountry.h"

#include "engine/core/Application.h"
#include "engine/sdk/LinkOpener.h"

namespace Game {

std::string OpenUrlByCountry::Address() const {
    if (urls.empty()) return defaultUrl;
    std::string region = Engine::SystemInfo::regionCode();
    for (auto& u : urls)
        if (u.country == region) return u.url;
    return defaultUrl;
}

void OpenUrlByCountry::Open() { Engine::Sdk::LinkOpener::Open(Address()); }

} // namespace Game
