#pragma once
// Gives a scene object's view a fixed id set in the scene.
#include "engine/core/Component.h"

namespace Game {

class ManuelViewID : public Engine::Component {
    ROADVEX_TYPE(ManuelViewID)
public:
    int manuelViewID = 0;

    void Awake() override;
};

} // namespace Game
