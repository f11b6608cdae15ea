#pragma once
// Trigger entries and exits of qualifying colliders as engine events. `count` is not held at 0:
// an exit without a matching entry drives it negative, and the entries after it raise `onEnter`
// only once it is back at 1. Scenes may count on that, so it stays.
#include "game/core/TriggerRelay.h"

namespace Game {

class EventPhysics : public TriggerRelay {
    ROADVEX_TYPE(EventPhysics)
public:
    EventPhysics() : TriggerRelay(false) {}
};

} // namespace Game
