#include "game/race/CarParts.h"

#include "engine/core/Runtime.h"
#include "game/race/AssetColor.h"

namespace Game {

CarParts::Tables& CarParts::tables() {
    static Tables t;
    static const bool resetHooked = [] {
        Engine::Runtime::AddResetHandler([] { t = Tables(); });
        return true;
    }();
    (void)resetHooked;
    return t;
}

AssetMainM* CarParts::Part(uint8_t type, uint8_t id) { return tables().dbParts.GetByID(type, id); }

AssetColor* CarParts::Color(uint8_t id) { return dynamic_cast<AssetColor*>(tables().dbColors.GetByID(id)); }

AssetMainM* CarParts::Exhaust(uint8_t id) { return tables().dbExhaust.GetByID(id); }

AssetMainM* CarParts::LightSet(int32_t index) { return tables().dbLights.GetByIndex(index); }

} // namespace Game
