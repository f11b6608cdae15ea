/*
 * Get looks names up in one static map. A reset clears the map, but assets held elsewhere live on
 * through their shared pointers.
 */
#include "engine/core/EventAsset.h"

#include <map>

#include "engine/core/Runtime.h"

namespace Engine {

std::shared_ptr<EventAsset> EventAsset::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<EventAsset>> assets;
    static const bool hooked = [] {
        Runtime::AddResetHandler([] { assets.clear(); });
        return true;
    }();
    (void)hooked;
    auto& slot = assets[name];
    if (!slot) slot = std::make_shared<EventAsset>(name);
    return slot;
}

} // namespace Engine
