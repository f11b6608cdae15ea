/*
 * Fills the region table of MnAssets with one entry for each flag code and its English name. It
 * does nothing when there is no MnAssets or when a table is already set, so repeated calls are
 * harmless and an earlier table is kept.
 */
#include "content/scenes/RegionNames.h"

#include <memory>

#include "game/core/AssetMainS.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"

namespace Content {

void InstallRegions() {
    auto* assets = Game::MnAssets::ins();
    if (!assets || assets->dbRegions) return;
    static const std::pair<const char*, const char*> names[] = {
        {"000", "World"}, {"TUR", "Turkey"}, {"DEU", "Germany"}, {"FRA", "France"}, {"ITA", "Italy"}, {"ESP", "Spain"},
        {"GBR", "United Kingdom"}, {"USA", "United States"}, {"RUS", "Russia"}, {"UKR", "Ukraine"}, {"POL", "Poland"},
        {"NLD", "Netherlands"}, {"BEL", "Belgium"}, {"AUT", "Austria"}, {"HUN", "Hungary"}, {"BGR", "Bulgaria"}, {"ROU", "Romania"},
        {"IRL", "Ireland"}, {"SWE", "Sweden"}, {"NOR", "Norway"}, {"DNK", "Denmark"}, {"FIN", "Finland"}, {"ISL", "Iceland"},
        {"CHE", "Switzerland"}, {"GEO", "Georgia"}, {"JPN", "Japan"}, {"BGD", "Bangladesh"}, {"CHN", "China"}, {"VNM", "Vietnam"},
        {"BRA", "Brazil"}, {"ARG", "Argentina"}, {"MEX", "Mexico"}, {"CAN", "Canada"}, {"IND", "India"}, {"IDN", "Indonesia"},
        {"MCO", "Monaco"}, {"EST", "Estonia"}, {"LVA", "Latvia"}, {"LTU", "Lithuania"}, {"AZE", "Azerbaijan"}, {"NGA", "Nigeria"},
        {"CIV", "Ivory Coast"}, {"MLI", "Mali"}, {"GAB", "Gabon"}, {"COL", "Colombia"}, {"PER", "Peru"}, {"THA", "Thailand"},
        {"EGY", "Egypt"}, {"YEM", "Yemen"}, {"IRN", "Iran"}};
    auto table = std::make_shared<Game::DBS0>();
    // Ids follow the order of the list: "000" gets 0, "TUR" 1, "DEU" 2. Inserting a row shifts
    // every later id, so new ones belong at the end. Eight bits allow 256 rows before ids repeat.
    uint8_t id = 0;
    for (auto& [code, name] : names) {
        auto region = std::make_shared<Game::AssetRegion>();
        region->name = code;
        region->isoCode3 = code;
        region->assetName = name;
        region->id = id++;
        table->assets.push_back(region);
    }
    // Assigned last, so other code does not meet a half-filled table.
    assets->dbRegions = table;
}

} // namespace Content
