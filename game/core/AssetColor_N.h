#pragma once
// A named colour of the game (logo, cockpit, body, lamp and traffic colours).
#include <cstdint>

#include "engine/math/Color.h"
#include "game/core/AssetBase.h"

namespace Game {

class AssetColor_N : public AssetBase {
public:
    // Traffic cars draw their colours from TrafficColor; no code relies on the other values.
    enum class Type { Cockpit = 0, CockpitAmbient = 1, VehicleBody = 2, Logo = 3, Lamp = 4, VehicleTrailers = 5, VehicleBusses = 6, TrafficColor = 35 };

    Type type = Type::Cockpit;
    Engine::Color color = Engine::Color::white();
    int32_t price = 0;
};

} // namespace Game
