/*
 * Registers with EventSystem while enabled. Without a Button, Trigger sends a made-up single click
 * at (-1, -1), and does nothing when no click handler is found.
 */
#include "engine/ui/KeyBinding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

void KeyBinding::Trigger() {
    if (auto* b = GetComponent<Button>()) {
        b->Press();
        return;
    }
    PointerEventData e;
    e.position = {-1, -1};
    e.clickCount = 1;
    if (auto* h = EventSystem::FindHandler(gameObject(), kClick)) h->OnPointerClick(e);
}

void KeyBinding::OnEnable() { EventSystem::AddKeyBinding(this); }
void KeyBinding::OnDisable() { EventSystem::RemoveKeyBinding(this); }

} // namespace Engine::UI
