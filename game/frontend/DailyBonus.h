#pragma once
// The daily bonus, claimed each time the menu starts: more than a day since the last claim pays
// the series times 500; more than two days starts the series again.
#include "engine/core/Component.h"

namespace Game {

class DailyBonus : public Engine::Component {
    ROADVEX_TYPE(DailyBonus)
public:
    void Start() override { Claim(); }
    // True when it paid.
    bool Claim();
};

} // namespace Game
