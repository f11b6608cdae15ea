#pragma once
// Raises `delayedCall` once, `delayTime` seconds after each Call(): calls overlap, each raising it
// once; a wait ends without raising when the object is deactivated or destroyed first.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class EventDelay : public Engine::Component {
    ROADVEX_TYPE(EventDelay)
public:
    bool isUnscaled = true;  // real time, so it also fires at time scale 0
    float delayTime = 1;
    Engine::Event<> delayedCall;

    void Call();

private:
    Engine::Routine Wait();
};

} // namespace Game
