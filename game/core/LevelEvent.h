#pragma once
// A switch by the loaded level: when it comes to life it reads its value for the scene's build
// index (or its default outside the table) and raises its event and/or shows or hides its object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/EventTarget.h"

namespace Game {

class LevelEvent : public Engine::Component {
    ROADVEX_TYPE(LevelEvent)
public:
    EventTarget eventTarget;
    bool defaultValue = false;
    std::vector<bool> levelValues;  // by scene build index
    bool curValue = false;          // runtime
    Engine::Event<> onCall;

    void Adjust();
    void Awake() override { Adjust(); }
};

} // namespace Game
