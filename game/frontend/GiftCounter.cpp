/*
 * Writes the remaining gift count to the label at start and every 2 seconds after.
 */
#include "game/frontend/GiftCounter.h"

#include "game/core/Player.h"

namespace Game {

void GiftCounter::Start() { InvokeRepeating("UpdateTime", [this] { UpdateTime(); }, 0, 2); }

void GiftCounter::UpdateTime() {
    if (label) label->SetText(std::to_string(4 - Player::ins().GiftCount));
}

} // namespace Game
