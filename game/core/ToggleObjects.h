#pragma once
// Two groups of objects shown one at a time: `true_` for a true status, `false_` for false.
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class ToggleObjects : public Engine::Component {
    ROADVEX_TYPE(ToggleObjects)
public:
    bool status = true;
    std::vector<Engine::Ref<Engine::GameObject>> true_, false_;

    void True();
    void False();
    void SetStatus(bool value) { value ? True() : False(); }
    void Toggle() { status ? False() : True(); }
};

} // namespace Game
