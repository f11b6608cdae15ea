#pragma once
// Copies the target's rotation with smoothing, keeps a fixed distance behind it, and widens the
// view with the target's measured speed.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {
class Transform;
}

namespace Game {

class SmoothFreeCam : public Engine::Component {
    ROADVEX_TYPE(SmoothFreeCam)
public:
    Engine::Ref<Engine::Transform> target;
    float distance = 5;
    float rotDamp = 5;
    Engine::Vector3 lastPos;
    float speed = 0;  // km/h

    void Rotation();
    void Distance();
    void Fov();

    void Start() override;
    void Update() override;
};

} // namespace Game
