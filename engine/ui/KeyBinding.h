#pragma once
// A key that clicks its object: the object's button when it has one, else its click handler.
// The binding enabled last wins; the back key is Escape.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::UI {

class KeyBinding : public Component {
    ROADVEX_TYPE(KeyBinding)
public:
    KeyCode key = KeyCode::Escape;
    void Trigger();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
