#pragma once
// Raises `onCall` when called; scenes bind OnCall to buttons, animations and other relays.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class EventCall : public Engine::Component {
    ROADVEX_TYPE(EventCall)
public:
    Engine::Event<> onCall;
    void OnCall() { onCall.Invoke(); }
};

} // namespace Game
