#pragma once
// A paint: `color` goes on the car, `tintColor` on the garage's swatch.
#include "engine/math/Color.h"
#include "game/race/AssetBaseM.h"

namespace Game {

class AssetColor : public AssetBaseM {
    ROADVEX_TYPE(AssetColor)
public:
    Engine::Color color = Engine::Color(1, 1, 1, 1);
    Engine::Color tintColor = Engine::Color(1, 1, 1, 1);
};

} // namespace Game
