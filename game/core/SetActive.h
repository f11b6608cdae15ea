#pragma once
// Shows or hides its own object, for scene bindings.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class SetActive : public Engine::Component {
    ROADVEX_TYPE(SetActive)
public:
    void Value(bool value) { gameObject()->SetActive(value); }
    void True() { Value(true); }
    void False() { Value(false); }
};

} // namespace Game
