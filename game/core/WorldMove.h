#pragma once
// On the watched car, which must live under the world root: each physics step past z = 100 it
// sends the root another 100 units back.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class WorldMove : public Engine::Component {
    ROADVEX_TYPE(WorldMove)
public:
    void FixedUpdate() override;
    Engine::Vector3 offset() const { return offset_; }
private:
    Engine::Vector3 offset_{0, 0, 0};
};

} // namespace Game
