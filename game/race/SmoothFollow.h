#pragma once
// Classic follow camera: trails at a fixed distance behind the target's heading, eases its height
// and looks at an offset point on the target.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {
class Transform;
}

namespace Game {

class SmoothFollow : public Engine::Component {
    ROADVEX_TYPE(SmoothFollow)
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset{0, 0, 0};
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

    void SetDistance(float value) { distance = value; }

    void Update() override;
};

} // namespace Game
