#pragma once
// Holds chosen axes of its world position at `target` every frame.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class FreezeWorldPos : public Engine::Component {
    ROADVEX_TYPE(FreezeWorldPos)
public:
    Engine::Vector3 target{0, 0, 0};
    bool freezeX = false, freezeY = false, freezeZ = false;
    Engine::Vector3 temp{0, 0, 0};  // runtime
    void Update() override;
};

} // namespace Game
