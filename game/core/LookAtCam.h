#pragma once
// Keeps its object turned towards the main camera, checking twice a second.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

class LookAtCam : public Engine::Component {
    ROADVEX_TYPE(LookAtCam)
public:
    Engine::Ref<Engine::Camera> cam;
    void Start() override;

private:
    void Look();
};

} // namespace Game
