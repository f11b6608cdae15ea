#pragma once
// The scene-component catalogue record base (car parts, levels, weather, traffic cars).
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Game {

class AssetMainM : public Engine::Component {
    ROADVEX_TYPE(AssetMainM)
public:
    uint8_t id = 0;
    std::string assetName;
};

} // namespace Game
