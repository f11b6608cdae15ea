/*
 * Turns marks off through the bus and on by direct call.
 */
#include "game/core/MsnTickBox.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnTickBox::Register(bool value) { Listen(value, &MsnTickBox::Receive); }

void MsnTickBox::Receive(const std::string& sub) {
    if (!sub.empty() && sub == subType && checkMark) checkMark->SetActive(false);
}

void MsnTickBox::SelectThis() {
    // Sent first, since this box may hear it too and would hide its own mark.
    Engine::Messenger::Broadcast(eventType, subType);
    if (checkMark) checkMark->SetActive(true);
}

} // namespace Game
