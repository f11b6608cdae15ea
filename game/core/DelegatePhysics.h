#pragma once
// Trigger entries and exits of qualifying colliders as call lists; a stray exit leaves `count`
// at 0 and still runs `onExit`.
#include "game/core/TriggerRelay.h"

namespace Game {

class DelegatePhysics : public TriggerRelay {
    ROADVEX_TYPE(DelegatePhysics)
public:
    DelegatePhysics() : TriggerRelay(true) {}
};

} // namespace Game
