/*
 * Counts the entries of parts table 1; missing assets, parts or table give an empty grid.
 */
#include "game/frontend/GridWheel.h"

#include "game/core/MnAssets.h"

namespace Game {

int GridWheel::EntryCount() const {
    auto* assets = MnAssets::ins();
    return assets && assets->dbParts ? (assets->dbParts->Table(1) ? int(assets->dbParts->Table(1)->assets.size()) : 0) : 0;
}

} // namespace Game
