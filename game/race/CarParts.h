#pragma once
// The catalogue lookups of the car assembly, in one place: parts (0 bodies, 1 wheels) and
// colours and exhausts by id, light sets by index. An unknown id gives the table's first entry.
#include <cstdint>

#include "game/core/CatalogueTables.h"

namespace Game {

class AssetColor;

class CarParts {
public:
    static AssetMainM* Part(uint8_t type, uint8_t id);
    static AssetColor* Color(uint8_t id);
    static AssetMainM* Exhaust(uint8_t id);
    static AssetMainM* LightSet(int32_t index);

    // The tables the lookups read.
    struct Tables {
        DBM1 dbParts;
        DBM0 dbColors;
        DBM0 dbLights;
        DBM0 dbExhaust;
    };
    static Tables& tables();
};

} // namespace Game
