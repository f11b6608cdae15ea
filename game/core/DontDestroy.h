#pragma once
// Keeps its object through scene loads.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Game {

class DontDestroy : public Engine::Component {
    ROADVEX_TYPE(DontDestroy)
public:
    bool dontDestroy = true;
    void Awake() override {
        if (dontDestroy) Engine::DontDestroyOnLoad(gameObject());
    }
};

} // namespace Game
