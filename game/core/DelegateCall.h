#pragma once
// Runs its call list `onCall` when called; the menu switch and the scenes call it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class DelegateCall : public Engine::Component {
    ROADVEX_TYPE(DelegateCall)
public:
    Engine::Event<> onCall;
    void OnCall() { onCall.Invoke(); }
};

} // namespace Game
