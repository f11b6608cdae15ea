#pragma once
// Shows a separate "off" mark while its toggle is off. Nothing is done at start: the scene
// starts the two in agreement.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Game {

class ToggleSwap : public Engine::Component {
    ROADVEX_TYPE(ToggleSwap)
public:
    Engine::Ref<Engine::GameObject> checkmarkOff;

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Toggle> toggle_;
};

} // namespace Game
