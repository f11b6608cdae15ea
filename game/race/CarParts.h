#pragma once
// The catalogue lookups of the car assembly, in one place: parts (0 bodies, 1 wheels) and
// colours and exhausts by id, light sets by index, all from the asset manager's tables. An
// unknown id gives the table's first entry; without the manager or a table there is nothing.
#include <cstdint>

namespace Game {

class AssetColor;
class AssetMainM;

class CarParts {
public:
    static AssetMainM* Part(uint8_t type, uint8_t id);
    static AssetColor* Color(uint8_t id);
    static AssetMainM* Exhaust(uint8_t id);
    static AssetMainM* LightSet(int32_t index);
};

} // namespace Game
