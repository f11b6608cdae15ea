/*
 * Start runs Disabler at once where this side chooses the weather; elsewhere a listener waits for
 * the first weather change, removes itself and then runs it, so later changes raise nothing.
 */
#include "game/environment/TOD_WeatherFunctions.h"

#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"

namespace Game {

void TOD_WeatherFunctions::Start() {
    auto* manager = TOD_WeatherManager::Find();
    if (manager && !manager->ChoosesWeather()) {
        // The other player's side learns the weather from the master's call, not at start.
        if (auto* events = TOD_EventManager::Find())
            waitListener_ = events->onWeatherChange.AddListener(this, [this](WeatherType, ParticleType) {
                if (auto* e = TOD_EventManager::Find()) e->onWeatherChange.RemoveListener(waitListener_);
                Disabler();
            });
        return;
    }
    Disabler();
}

// Reads the manager's Weather, which is already set when the change event goes out. A type listed
// twice in one entry raises its event twice.
void TOD_WeatherFunctions::Disabler() {
    auto* manager = TOD_WeatherManager::Find();
    if (!manager) return;
    for (auto& f : functions)
        for (auto w : f.weather)
            if (w == manager->Weather) f.onWeather.Invoke();
}

} // namespace Game
