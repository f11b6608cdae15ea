/*
 * Checks the device tier once at Awake and, on a flagged tier, deactivates or destroys the object.
 * The check is static so that other components can share it.
 */
#include "game/frontend/LowQualityDisabler.h"

#include "engine/core/GameObject.h"
#include "game/frontend/AutoQuality.h"

namespace Game {

bool LowQualityDisabler::TierMatches(bool onLow, bool onMedium, bool onHigh, bool onUltra, bool onFantastic) {
    auto* quality = AutoQuality::Find();
    // With no AutoQuality no tier matches, so the object stays as it is.
    if (!quality) return false;
    return (onLow && quality->IsLowDevice()) || (onMedium && quality->IsMediumDevice()) || (onHigh && quality->IsHighDevice()) ||
           (onUltra && quality->IsUltraDevice()) || (onFantastic && quality->IsFantasticDevice());
}

void LowQualityDisabler::Awake() {
    if (!TierMatches(disableOnLow, disableOnMedium, disableOnHigh, disableOnUltra, disableOnFantastic)) return;
    if (justDisable) gameObject()->SetActive(false);
    else Engine::Object::Destroy(gameObject());
}

} // namespace Game
