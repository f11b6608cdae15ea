#pragma once
// The news line at the bottom of the menu: copies of a template slide by, one text after another
// (the daily series, the rank hint, the store hint). Each copy's own tween moves it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Game {

class TextSlider : public Engine::Component {
    ROADVEX_TYPE(TextSlider)
public:
    Engine::Prefab newsTemplate;  // holds a label
    float destroyTime = 4;
    float speed = 1;
    float spawnTime = 0.4f;
    float spawnLocation = 0;

    void Start() override;
    void Spawn();
    std::string GetText();

private:
    float mult_ = 0.0025f;
    int curOrder_ = 0;
};

} // namespace Game
