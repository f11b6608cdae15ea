/*
 * Hands Receive to the inherited Listen; messages whose sub-type differs from `subType` are
 * dropped.
 */
#include "game/core/DelegateMsn.h"

#include "engine/core/GameObject.h"

namespace Game {

void DelegateMsn::Register(bool value) { Listen(value, &DelegateMsn::Receive); }

void DelegateMsn::Receive(const std::string& sub, bool flag) {
    if (sub == subType) onCall.Invoke();
}

} // namespace Game
