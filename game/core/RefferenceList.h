#pragma once
// A list of addressable asset references, for the editor; no code reads it.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/math/Vector3.h"

namespace Game {

struct RefferenceList {
    std::vector<Engine::Assets::AssetReference> list;
};

} // namespace Game
