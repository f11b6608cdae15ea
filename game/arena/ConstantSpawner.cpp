/*
 * Looks the player's spawn transform up by index in a list, and falls back to its own for an index
 * out of range or an empty entry.
 */
#include "game/arena/ConstantSpawner.h"

#include "engine/core/Log.h"

namespace Game {

Engine::Transform* ConstantSpawner::ParentTransform(int index, int max) {
    if (index < 0 || index >= static_cast<int>(tranforms.size()) || !tranforms[index]) {
        Engine::Debug::LogWarning("ConstantSpawner: no slot " + std::to_string(index) + "; its own transform is used");
        return transform();
    }
    return tranforms[index].Get();
}

} // namespace Game
