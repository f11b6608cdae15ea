/*
 * Plays the click and runs the current back action; a locked room suppresses both.
 */
#include "game/core/BackButton.h"

#include "game/core/ButtonFX.h"
#include "game/frontend/UIHelper.h"

namespace Game {

void BackButton::OnClick() {
    if (roomLocked && roomLocked()) return;
    ButtonFX::PlayButtonSound();
    if (UIHelper::OnBackButton) UIHelper::OnBackButton();
}

} // namespace Game
