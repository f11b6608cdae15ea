/*
 * Listens to the toggle on its own object and sets the mark to the opposite state.
 */
#include "game/core/ToggleSwap.h"

namespace Game {

void ToggleSwap::Awake() {
    toggle_ = GetComponent<Engine::UI::Toggle>();
    if (!toggle_) return;
    toggle_->onValueChanged.AddListener(this, [this](bool on) {
        if (checkmarkOff) checkmarkOff->SetActive(!on);
    });
}

} // namespace Game
