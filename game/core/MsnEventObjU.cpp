/*
 * Drops messages of another sub-type and hands the object on still wrapped in std::any.
 */
#include "game/core/MsnEventObjU.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnEventObjU::Register(bool value) { Listen(value, &MsnEventObjU::Receive); }

void MsnEventObjU::Receive(const std::string& sub, const std::any& obj) {
    if (sub == subType) onCall.Invoke(obj);
}

} // namespace Game
