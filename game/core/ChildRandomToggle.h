#pragma once
// Flickers a set of objects: every min..max seconds each is shown with a chance of one in three.
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class ChildRandomToggle : public Engine::Component {
    ROADVEX_TYPE(ChildRandomToggle)
public:
    float min = 0.25f;
    float max = 1;
    std::vector<Engine::Ref<Engine::GameObject>> childs;

    void Enable();
    void Disable();
    void Work();
};

} // namespace Game
