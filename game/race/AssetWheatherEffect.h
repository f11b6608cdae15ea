#pragma once
// One effect set a race weather can bring: a screen effect, a 3D effect and an effect sound
// (prefab names; empty for none).
#include <string>

#include "game/core/AssetMainM.h"

namespace Game {

class AssetWheatherEffect : public AssetMainM {
    ROADVEX_TYPE(AssetWheatherEffect)
public:
    std::string effect2D;
    std::string effect3D;
    std::string effectFX;
};

} // namespace Game
