#pragma once
// Loads build scene 3 beside the menu when created, and follows its progress to the end.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Game {

class SceneLoader : public Engine::Component {
    ROADVEX_TYPE(SceneLoader)
public:
    static constexpr int kBuildIndex = 3;
    float progress = 0;  // not shown

    void Awake() override;

private:
    Engine::Routine Follow();
    Engine::AsyncOperationPtr op_;
};

} // namespace Game
