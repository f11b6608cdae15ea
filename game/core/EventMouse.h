#pragma once
// The pointer notices for the object's collider as engine events, including every frame over it.
#include "game/core/MouseRelay.h"

namespace Game {

class EventMouse : public MouseRelay {
    ROADVEX_TYPE(EventMouse)
public:
    Engine::Event<> onMouseOver;
    void OnMouseOver() override { onMouseOver.Invoke(); }
};

} // namespace Game
