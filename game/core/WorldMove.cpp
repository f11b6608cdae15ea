#include "game/core/WorldMove.h"

#include "game/core/MnWorld.h"

namespace Game {

void WorldMove::FixedUpdate() {
    if (transform()->position().z <= 100.0f) return;
    MnWorld* world = MnWorld::ins();
    if (!world) return;
    offset_.z -= 100.0f;
    // Bodies under the root move as a teleport: velocities and trigger overlaps carry over.
    world->transform()->SetPosition(offset_);
}

} // namespace Game
