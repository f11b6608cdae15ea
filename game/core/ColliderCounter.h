#pragma once
// Counts the colliders inside its trigger volume, unfiltered. A collider switched off or
// destroyed inside counts as leaving.
#include "engine/core/Component.h"

namespace Game {

class ColliderCounter : public Engine::Component {
    ROADVEX_TYPE(ColliderCounter)
public:
    int colCount = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++colCount; }
    void OnTriggerExit(Engine::Collider&) override { --colCount; }
};

} // namespace Game
