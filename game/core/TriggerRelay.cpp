/*
 * Counts the qualifying colliders inside; with two in, the first exit only lowers the count to 1
 * and the second raises `onExit`.
 */
#include "game/core/TriggerRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Game {

bool TriggerRelay::Qualifies(const Engine::Collider& other) const {
    const Engine::GameObject* go = other.gameObject();
    return go && (go->name() == otherName || go->tag() == otherTag);
}

void TriggerRelay::OnTriggerEnter(Engine::Collider& other) {
    if (!Qualifies(other)) return;
    // Every entry that leaves the count at 1 or more raises the event, not just the first.
    if (++count >= 1) onEnter.Invoke();
}

void TriggerRelay::OnTriggerExit(Engine::Collider& other) {
    if (!Qualifies(other)) return;
    if (--count > 0) return;
    if (holdAtZero_) count = 0;
    onExit.Invoke();
}

} // namespace Game
