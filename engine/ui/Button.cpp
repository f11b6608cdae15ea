/*
 * Turns pointer events and the messages "OnPress" and "OnClick" into the button's two events,
 * sending both routes through the same handlers.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Awake() {
    Selectable::Awake();
    RegisterMessageWithArg("OnPress", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for an argument that isn't a bool, and such a
        // message is ignored.
        const bool* down = std::any_cast<bool>(&arg);
        if (!down) return;
        PointerEventData e;
        *down ? OnPointerDown(e) : OnPointerUp(e);
    });
    RegisterMessage("OnClick", [this] { Press(); });
}

void Button::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) onPress.Invoke(true);
}

void Button::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    // Raised without the checks made on press, so a button disabled while held still reports its
    // release.
    onPress.Invoke(false);
}

} // namespace Engine::UI
