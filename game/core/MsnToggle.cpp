/*
 * Follows the bus flag, while Toggle shows its own object directly.
 */
#include "game/core/MsnToggle.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnToggle::Register(bool value) { Listen(value, &MsnToggle::Receive); }

void MsnToggle::Receive(const std::string& sub, bool flag) {
    if (sub == subType) gameObject()->SetActive(flag);
}

void MsnToggle::Toggle() {
    // Sent before showing, because a registered toggle also hides itself on this message.
    Engine::Messenger::Broadcast(eventType, subType, false);
    gameObject()->SetActive(true);
}

} // namespace Game
