#pragma once
// What the mounted body offers the car: the parts the effects move, the camera points, the
// lights and the exhausts by slot.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Game {

class BuilderExhaust;
class DefaultTransform;

class BodyRefs : public Engine::Component {
    ROADVEX_TYPE(BodyRefs)
public:
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<DefaultTransform> steeringWh;
    Engine::Ref<Engine::Transform> innerCam, topCam, frontCam, mirrorCam;
    std::vector<Engine::Ref<Engine::GameObject>> spotlights;   // two sets
    std::vector<Engine::Ref<Engine::GameObject>> frontLights;  // levels, lowest first
    std::vector<Engine::Ref<Engine::GameObject>> backLights;   // 0 tail, 1 brake
    std::vector<Engine::Ref<Engine::GameObject>> signals;
    std::vector<Engine::Ref<BuilderExhaust>> builderExhaust;

    // Levels up to `level` on; level 0 also turns the tail lights off.
    void SetFrontLight(int level);
    // Level 1 is spot set 0, level 2 set 1; any other level leaves both off.
    void SetSpotLights(int level);
    void Register(BuilderExhaust& exhaust);
    BuilderExhaust* Exhaust(size_t slot) const;

    void Awake() override;
};

} // namespace Game
