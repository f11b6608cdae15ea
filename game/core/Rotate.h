#pragma once
// Spins its object about its own axes by `speed` degrees a second of game time, so it stands
// still while the game is paused.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class Rotate : public Engine::Component {
    ROADVEX_TYPE(Rotate)
public:
    Engine::Vector3 speed{0, 0, 0};
    void Update() override;
};

} // namespace Game
