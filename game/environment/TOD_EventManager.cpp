/*
 * Turns the sky's state into one-time events: Check compares it with the flags and raises an event
 * only on a change. The flags are written before the event goes out, because listeners such as the
 * lightmap switch read them back.
 */
#include "game/environment/TOD_EventManager.h"

#include "engine/sky/Sky.h"
#include "game/environment/TOD_WeatherManager.h"

namespace Game {

void TOD_EventManager::OnEnable() {
    Check();
    InvokeRepeating("Check", [this] { Check(); }, 1, 1);
}

void TOD_EventManager::OnDisable() { CancelInvoke("Check"); }

void TOD_EventManager::Check() {
    Engine::Sky* sky = Engine::Sky::instance();
    if (!sky) return;
    bool day = sky->IsDay();
    // The flag stays set through the night until the next day begins. A scene opening by day at
    // 19.5 raises onDayToNight first, then onDay.
    if (day && sky->Cycle.hour >= kEveningHour && !isDayToNight) {
        isDayToNight = true;
        onDayToNight.Invoke();
    }
    if (day && !isDay) {
        // A fresh evening scene announced the evening just above; keep it set.
        isDayToNight = sky->Cycle.hour >= kEveningHour;
        isDay = true;
        isNight = false;
        onDay.Invoke();
    } else if (!day && !isNight) {
        isDay = false;
        isNight = true;
        onNight.Invoke();
    }
}

bool TOD_EventManager::GetEmissionStatus() const {
    if (isNight || isDayToNight) return true;
    auto* w = TOD_WeatherManager::Find();
    return w && (w->Weather == WeatherType::Rainy || w->Weather == WeatherType::Snowy || w->Weather == WeatherType::Foggy);
}

} // namespace Game
