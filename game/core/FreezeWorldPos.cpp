/*
 * Reads the world position, overwrites the chosen axes and writes it back, so the other axes keep
 * their motion.
 */
#include "game/core/FreezeWorldPos.h"

#include "engine/core/Transform.h"

namespace Game {

void FreezeWorldPos::Update() {
    temp = transform()->position();
    if (freezeX) temp.x = target.x;
    if (freezeY) temp.y = target.y;
    if (freezeZ) temp.z = target.z;
    transform()->SetPosition(temp);
}

} // namespace Game
