#pragma once
// Blinks its own object: flips it when it comes to life and then again and again with a period
// drawn once from min..max seconds.
#include "engine/core/Component.h"

namespace Game {

class RandomToggle : public Engine::Component {
    ROADVEX_TYPE(RandomToggle)
public:
    float min = 0;
    float max = 1;
    void Awake() override;

private:
    void Flip();
};

} // namespace Game
