/*
 * Subtracts the world root's position, so a root at x 100 and an object at 130 give 30.
 */
#include "game/core/TransformExtensions.h"

#include "game/core/MnWorld.h"

namespace Game {

Engine::Vector3 TransformExtensions::WorldPos(const Engine::Transform* trans) {
    if (!trans) return {};
    MnWorld* world = MnWorld::ins();
    return world ? trans->position() - world->transform()->position() : trans->position();
}

} // namespace Game
