/*
 * Plays the audio manager's button sound when both exist.
 */
#include "game/core/ButtonFX.h"

#include "game/core/MnAudio.h"

namespace Game {

void ButtonFX::PlayButtonSound() {
    if (auto* audio = MnAudio::Find(); audio && audio->button) audio->button->Play();
}

} // namespace Game
