#pragma once
// Raises `onPause` or `onUnpause` on every change of the game clock's pause, and once at its
// first frame (so in a running game it starts with `onUnpause`).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class EventOnPause : public Engine::Component {
    ROADVEX_TYPE(EventOnPause)
public:
    Engine::Event<> onPause;
    Engine::Event<> onUnpause;

    void OnPause();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

} // namespace Game
