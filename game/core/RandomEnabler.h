#pragma once
// Shows one object of `objs`, drawn at random, and hides the others.
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class RandomEnabler : public Engine::Component {
    ROADVEX_TYPE(RandomEnabler)
public:
    std::vector<Engine::Ref<Engine::GameObject>> objs;
    void RandomEnable();
};

} // namespace Game
