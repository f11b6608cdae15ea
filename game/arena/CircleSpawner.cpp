/*
 * Turns the pivot to the player's even share of 360 degrees and returns the parent transform for
 * the car.
 */
#include "game/arena/CircleSpawner.h"

#include "engine/core/Log.h"
#include "game/arena/ArenaLog.h"

namespace Game {

Engine::Transform* CircleSpawner::ParentTransform(int index, int max) {
    if (!spawnPivot || !spawnParent || max <= 0) {
        Engine::Debug::LogWarning("CircleSpawner: no pivot, parent or room size; its own transform is used");
        return transform();
    }
    // With max 2, index 0 gives 0 degrees and index 1 gives 180.
    float degree = 360.0f / static_cast<float>(max) * static_cast<float>(index);
    spawnPivot->SetEulerAngles(Engine::Vector3(0, degree, 0));
    ArenaLog("playerDegree: " + std::to_string(static_cast<int>(degree)));
    return spawnParent.Get();
}

} // namespace Game
