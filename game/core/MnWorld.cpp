/*
 * Subtracts the value from the root's current position, so repeated calls add up.
 */
#include "game/core/MnWorld.h"

namespace Game {

void MnWorld::Reposition(const Engine::Vector3& value) { transform()->SetPosition(transform()->position() - value); }

} // namespace Game
