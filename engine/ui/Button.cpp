#include "engine/ui/Button.h"

namespace Engine::UI {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

} // namespace Engine::UI
