/*
 * Counts the colour table's entries; without assets or table the grid stays empty.
 */
#include "game/frontend/GridColor.h"

#include "game/core/MnAssets.h"

namespace Game {

int GridColor::EntryCount() const {
    auto* assets = MnAssets::ins();
    return assets && assets->dbColors ? int(assets->dbColors->assets.size()) : 0;
}

} // namespace Game
