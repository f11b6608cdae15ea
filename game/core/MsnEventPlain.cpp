/*
 * Compares sub-types exactly, case included, before raising the event, which carries no value.
 */
#include "game/core/MsnEventPlain.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnEventPlain::Register(bool value) { Listen(value, &MsnEventPlain::Receive); }

void MsnEventPlain::Receive(const std::string& sub) {
    if (sub == subType) onCall.Invoke();
}

} // namespace Game
