/*
 * Two components switch objects by the event manager's state. LightPoints applies it at start and
 * again on each day, evening and night event until destroyed. DisableOnDay asks once, half a
 * second after start, and does not follow later changes.
 */
#include "game/environment/LightPoints.h"

#include "engine/core/GameObject.h"
#include "game/environment/TOD_EventManager.h"

namespace Game {

void LightPoints::Start() {
    auto* events = TOD_EventManager::Find();
    // Without the main group nothing is subscribed, and the other groups stay as the scene has
    // them.
    if (!lightPoints || !events) return;
    SetLightPoints();
    day_ = events->onDay.AddListener(this, [this] { SetLightPoints(); });
    dayToNight_ = events->onDayToNight.AddListener(this, [this] { SetLightPoints(); });
    night_ = events->onNight.AddListener(this, [this] { SetLightPoints(); });
}

void LightPoints::SetLightPoints() {
    auto* events = TOD_EventManager::Find();
    // No manager counts as day, so the lamps go off.
    bool on = events && (events->isNight || events->isDayToNight);
    if (lightPoints) lightPoints->SetActive(on);
    for (auto& o : otherLightPoints)
        if (o) o->SetActive(on);
}

void LightPoints::OnDestroy() {
    if (auto* events = TOD_EventManager::Find()) {
        events->onDay.RemoveListener(day_);
        events->onDayToNight.RemoveListener(dayToNight_);
        events->onNight.RemoveListener(night_);
    }
}

void DisableOnDay::Start() {
    // With no manager to ask, the object is hidden at once instead of after the delay.
    if (!TOD_EventManager::Find()) {
        Disable();
        return;
    }
    // Invoked calls fire while the host is inactive, so hiding the object does not cancel it.
    Invoke("Judge", [this] { GetEmissionStatus() ? Enable() : Disable(); }, 0.5f);
}

void DisableOnDay::Enable() { gameObject()->SetActive(true); }
void DisableOnDay::Disable() { gameObject()->SetActive(false); }

bool DisableOnDay::GetEmissionStatus() const {
    auto* events = TOD_EventManager::Find();
    return events && events->GetEmissionStatus();
}

} // namespace Game
