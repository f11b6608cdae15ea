#pragma once
// Puts the key binding on its object on the binding stack while enabled.
#include "engine/core/Component.h"
#include "engine/ui/KeyBinding.h"

namespace Game {

class KeyBindingDepth : public Engine::Component {
    ROADVEX_TYPE(KeyBindingDepth)
public:
    Engine::Ref<Engine::UI::KeyBinding> binding;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
