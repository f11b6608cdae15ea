#pragma once
// Addressable vehicle references and their centre offset, for the editor; no code reads it.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/math/Vector3.h"

namespace Game {

struct RefferenceVehicleList {
    std::vector<Engine::Assets::AssetReference> list;
    Engine::Vector3 centerOffset{0, 0, 0};
};

} // namespace Game
