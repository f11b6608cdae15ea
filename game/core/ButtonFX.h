#pragma once
// A button that only clicks.
#include "engine/core/Component.h"

namespace Game {

class ButtonFX : public Engine::Component {
    ROADVEX_TYPE(ButtonFX)
public:
    void OnClick() { PlayButtonSound(); }
    // The audio manager's button sound; silent without one.
    static void PlayButtonSound();
};

} // namespace Game
