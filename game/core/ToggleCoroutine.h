#pragma once
// While enabled, flips `target` every `toggleTime` seconds, starting from `startState`.
#include "engine/core/Component.h"

namespace Game {

class ToggleCoroutine : public Engine::Component {
    ROADVEX_TYPE(ToggleCoroutine)
public:
    bool startState = false;
    float toggleTime = 1;
    Engine::Ref<Engine::GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
