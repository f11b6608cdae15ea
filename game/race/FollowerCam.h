#pragma once
// Chase camera for a physics-driven target: turns with the car while it moves, looks back along
// it when it reverses, and widens the view with speed. It moves in world space.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {
class Transform;
}

namespace Game {

class FollowerCam : public Engine::Component {
    ROADVEX_TYPE(FollowerCam)
public:
    Engine::Ref<Engine::Transform> target;  // carries the rigid body
    float distance = 10;
    float height = 3;  // a pitch offset in degrees, not a height
    float rotationDamping = 1.5f;
    float heightDamping = 1.5f;  // kept for the scenes; the motion does not read it
    float zoomRatio = 0.2f;
    float DefaultFOV = 60;
    float minSpeed = 3;
    Engine::Vector3 rotationVector;  // y is the wanted heading

    void fFunction1();
    void fFunction2();
    void fFOV();

    void Awake() override;
    void Update() override;
};

} // namespace Game
