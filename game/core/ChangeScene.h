#pragma once
// A button that swaps the scene at once, without the loader.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Game {

class ChangeScene : public Engine::Component {
    ROADVEX_TYPE(ChangeScene)
public:
    void BtnChange(const std::string& scene) { Engine::SceneManager::LoadScene(scene); }
};

} // namespace Game
