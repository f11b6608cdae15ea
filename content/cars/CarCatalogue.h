#pragma once
// The car catalogue, read from assets/Catalogue/: bodies, wheels, colours, exhausts and light
// sets. Every entry is checked; a bad one is skipped with a line naming its file and id, an
// unreadable file gives an empty table. Each entry gets a prefab and an inactive template of
// the same build, and the tables take the templates' records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/CarModels.h"
#include "engine/math/Color.h"
#include "game/race/AssetBody.h"

namespace Game {
class MnAssets;
}

namespace Content::Cars {

enum class PartKind { Body, Wheel, Color, Exhaust, LightSet };

struct CatalogueEntry {
    PartKind kind = PartKind::Body;
    uint8_t id = 0;
    std::string assetName;
    int32_t price = 0;
    uint8_t tier = 0;
    int32_t giftLevel = -1;
    std::vector<Game::PerfInfo> perfInfos;
    std::vector<Game::GearInfo> gearInfos;
    BodyShape shape;
    Engine::Color color = Engine::Color(1, 1, 1, 1);
    Engine::Color tintColor = Engine::Color(1, 1, 1, 1);
    int spokes = 5;

    // The prefab and template name, unique over the whole catalogue ("Body_3").
    std::string PrefabName() const;
};

struct CatalogueTable {
    std::string file;
    bool readable = false;
    std::vector<CatalogueEntry> entries;
    int skipped = 0;
};

// Checks the text of one table file; `file` names it in the log lines.
CatalogueTable ParseTable(PartKind kind, std::string_view file, std::string_view text);
// Reads the five files under assets/Catalogue/.
std::vector<CatalogueTable> ReadCatalogue();

// Reads the catalogue and registers a prefab per entry (at content registration).
void RegisterCatalogue();
// Makes the inactive templates once per runtime and hands their records to MnAssets (bringing
// it to life if needed) with the car frame as its base avatar; the car saves are reloaded for
// the bodies now known. The start scene and the scenes that build cars call it.
void InstallCatalogue(Game::MnAssets* assets = nullptr);

} // namespace Content::Cars
