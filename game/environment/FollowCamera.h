#pragma once
// Keeps a weather object (rain, snow) at the camera and turns it after the camera's heading,
// so the drops always fall in front of the player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Game {

class FollowCamera : public Engine::Component {
    ROADVEX_TYPE(FollowCamera)
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset = Engine::Vector3::zero();
    float turningRate = 30;  // degrees per second

    void LateUpdate() override;
};

} // namespace Game
