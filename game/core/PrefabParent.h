#pragma once
// Makes a copy of `prefab` under its own object at its local origin, when it comes to life
// and/or at its first frame; Clear() takes the last copy away.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Game {

class PrefabParent : public Engine::Component {
    ROADVEX_TYPE(PrefabParent)
public:
    bool onAwake = false;
    bool onStart = true;
    Engine::Prefab prefab;
    Engine::Ref<Engine::GameObject> temp;  // the last copy

    void Work();
    void Clear();

    void Awake() override {
        if (onAwake) Work();
    }
    void Start() override {
        if (onStart) Work();
    }
};

} // namespace Game
