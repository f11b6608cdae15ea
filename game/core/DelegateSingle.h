#pragma once
// Its own life-cycle moments as call lists, and `onCall` on OnCall.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class DelegateSingle : public Engine::Component {
    ROADVEX_TYPE(DelegateSingle)
public:
    Engine::Event<> awake, start, onEnable, onDisable, onDestroy, onCall;

    void OnCall() { onCall.Invoke(); }
    void Awake() override { awake.Invoke(); }
    void Start() override { start.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }
};

} // namespace Game
