#pragma once
// Its own life-cycle moments as engine events, and `onCall` on OnCall.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class EventSingle : public Engine::Component {
    ROADVEX_TYPE(EventSingle)
public:
    Engine::Event<> onAwake, onEnable, onStart, onDisable, onDestroy, onCall;

    void OnCall() { onCall.Invoke(); }
    void Awake() override { onAwake.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void Start() override { onStart.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }
};

} // namespace Game
