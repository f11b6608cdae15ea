#pragma once
// Players around a circle: the pivot turns to the player's share of the turn.
#include "game/arena/MultiSpawner.h"

namespace Game {

class CircleSpawner : public MultiSpawner {
    ROADVEX_TYPE(CircleSpawner)
public:
    Engine::Ref<Engine::Transform> spawnPivot;
    Engine::Ref<Engine::Transform> spawnParent;

    Engine::Transform* ParentTransform(int index, int max) override;
};

} // namespace Game
