#pragma once
// Hides or destroys its object at creation on the tiers whose flag is set.
#include "engine/core/Component.h"

namespace Game {

class LowQualityDisabler : public Engine::Component {
    ROADVEX_TYPE(LowQualityDisabler)
public:
    bool justDisable = false;
    bool disableOnLow = true, disableOnMedium = false, disableOnHigh = false, disableOnUltra = false, disableOnFantastic = false;

    void Awake() override;
    // True when the current tier (or the forced test tier) is one of the five flags set.
    static bool TierMatches(bool onLow, bool onMedium, bool onHigh, bool onUltra, bool onFantastic);
};

} // namespace Game
