/*
 * Raises its event for messages whose sub-type equals `subType`; the flag is ignored.
 */
#include "game/core/EventMsn.h"

#include "engine/core/GameObject.h"

namespace Game {

void EventMsn::Register(bool value) { Listen(value, &EventMsn::Receive); }

void EventMsn::Receive(const std::string& sub, bool flag) {
    if (sub == subType) onCall.Invoke();
}

} // namespace Game
