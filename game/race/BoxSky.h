#pragma once
// Drives the sky-box camera: it turns with the main camera and copies its field of view, never
// moving, so the backdrop reads as infinitely far. The backdrop's layers turn slowly on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "utilities/core/Singleton.h"

namespace Engine {
class Camera;
class Transform;
}

namespace Game {

struct BoxSkyLayer {
    Engine::Ref<Engine::Transform> pivot;
    float multiplier = 1;
};

class BoxSky : public Utilities::Singleton<BoxSky> {
    ROADVEX_TYPE(BoxSky)
public:
    Engine::Ref<Engine::Camera> boxCam;
    float maxRotSpeed = 1;  // degrees per second
    std::vector<BoxSkyLayer> boxSkyLayer;
    float curRotSpeed = 0;
    Engine::Vector3 curRotVector;

    void Start() override;
    void Update() override;
};

} // namespace Game
