#pragma once
// A list of addressable sprite references, for the editor; no code reads it.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/math/Vector3.h"

namespace Game {

struct RefferenceSpriteList {
    std::vector<Engine::Assets::AssetReference> list;
};

} // namespace Game
