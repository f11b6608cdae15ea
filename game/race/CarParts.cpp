/*
 * Each lookup fetches the manager anew and then its table, and gives null when either is absent,
 * so callers must test the result before using it.
 */
#include "game/race/CarParts.h"

#include "game/core/MnAssets.h"
#include "game/race/AssetColor.h"

namespace Game {

AssetMainM* CarParts::Part(uint8_t type, uint8_t id) {
    auto* assets = MnAssets::Find();
    return assets && assets->dbParts ? assets->dbParts->GetByID(type, id) : nullptr;
}

AssetColor* CarParts::Color(uint8_t id) {
    auto* assets = MnAssets::Find();
    // An entry that is not an AssetColor also gives null, through the cast.
    return assets && assets->dbColors ? dynamic_cast<AssetColor*>(assets->dbColors->GetByID(id)) : nullptr;
}

AssetMainM* CarParts::Exhaust(uint8_t id) {
    auto* assets = MnAssets::Find();
    return assets && assets->dbExhaust ? assets->dbExhaust->GetByID(id) : nullptr;
}

AssetMainM* CarParts::LightSet(int32_t index) {
    auto* assets = MnAssets::Find();
    return assets && assets->dbLights ? assets->dbLights->GetByIndex(index) : nullptr;
}

} // namespace Game
