#pragma once
// Gives each player's slot in the race scene. The base hands back its own transform.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Game {

class MultiSpawner : public Engine::Component {
    ROADVEX_TYPE(MultiSpawner)
public:
    // `index` is zero-based (actor number − 1); `max` the room's size.
    virtual Engine::Transform* ParentTransform(int index, int max) { return transform(); }
};

} // namespace Game
