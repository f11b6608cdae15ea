/*
 * Scaling by the frame's time keeps the speed independent of frame rate.
 */
#include "game/core/Rotate.h"

#include "engine/core/Transform.h"
#include "game/core/MnTime.h"

namespace Game {

void Rotate::Update() { transform()->Rotate(speed * MnTime::deltaTime); }

} // namespace Game
