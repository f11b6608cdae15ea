#pragma once
// Runs `onCall` once, `delayTime` seconds of real time after each Call(); calls overlap, and a
// wait ends without running the list when the object is deactivated or destroyed first.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class DelegateDelay : public Engine::Component {
    ROADVEX_TYPE(DelegateDelay)
public:
    float delayTime = 0;
    Engine::Event<> onCall;

    void Call();

private:
    Engine::Routine Wait();
};

} // namespace Game
