#pragma once
// The pointer notices for the object's collider as call lists; resting over it runs nothing.
#include "game/core/MouseRelay.h"

namespace Game {

class DelegateMouse : public MouseRelay {
    ROADVEX_TYPE(DelegateMouse)
};

} // namespace Game
