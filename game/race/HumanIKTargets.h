#pragma once
// The points of a car body that the driver's hands (0 left, 1 right) and feet reach for.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Game {

class HumanIKTargets : public Engine::Component {
    ROADVEX_TYPE(HumanIKTargets)
public:
    std::vector<Engine::Ref<Engine::Transform>> handPoints;
    std::vector<Engine::Ref<Engine::Transform>> footPoints;
};

} // namespace Game
