/*
 * Finds each listed system's setting for the current quality tier, writes its emission rate, then
 * passes the object to the weather hook.
 */
#include "game/frontend/ParticleQualityOptimizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"

namespace Game {

namespace {
// Registered during static initialisation, so that a runtime reset clears the static hook.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] { ParticleQualityOptimizer::handToWeather = nullptr; });
    return true;
}();
} // namespace

void ParticleQualityOptimizer::Awake() {
    (void)g_resetHooked;
    auto* quality = AutoQuality::Find();
    int tier = quality ? quality->GetCurrentValue() : 0;
    for (auto& p : particles) {
        auto* system = p.particle.Get();
        if (!system) continue;
        // The first match wins; a system with no setting for this tier keeps its own rate.
        for (auto& s : p.settings)
            if (int(s.quality) == tier) {
                system->emission.SetRateOverTimeMultiplier(s.rateOverTime);
                break;
            }
    }
    // This has to follow the loop, or the hook would see the old rates.
    if (handToWeather) handToWeather(gameObject());
}

} // namespace Game
