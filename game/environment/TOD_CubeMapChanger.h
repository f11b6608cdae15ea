#pragma once
// Sets the scene's reflection cube map and intensity to a day or a night pair at start and at
// every day and night event.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Cubemap;
class Sky;
} // namespace Engine

namespace Game {

class TOD_CubeMapChanger : public Engine::Component {
    ROADVEX_TYPE(TOD_CubeMapChanger)
public:
    float dayIntensity = 1.0f;
    std::shared_ptr<Engine::Cubemap> dayCubeMap;
    float nightIntensity = 0.5f;
    std::shared_ptr<Engine::Cubemap> nightCubeMap;
    Engine::Ref<Engine::Sky> sky;

    void Start() override;
    void SetCubeMap();
};

} // namespace Game
