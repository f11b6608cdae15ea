/*
 * Counts the entries of parts table 0; missing assets, parts or table give an empty grid.
 */
#include "game/frontend/GridBody.h"

#include "game/core/MnAssets.h"

namespace Game {

int GridBody::EntryCount() const {
    auto* assets = MnAssets::ins();
    return assets && assets->dbParts ? (assets->dbParts->Table(0) ? int(assets->dbParts->Table(0)->assets.size()) : 0) : 0;
}

} // namespace Game
