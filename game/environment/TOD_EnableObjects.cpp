/*
 * Two components that act on the time of day and the weather. TOD_EnableObjects gathers its
 * objects in Awake and swaps the two lists on the events of TOD_EventManager; TOD_SetWeather hands
 * its weather to TOD_WeatherManager when the player enters.
 */
#include "game/environment/TOD_EnableObjects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"

namespace Game {

void TOD_EnableObjects::Awake() {
    // Tagged objects join the ones already listed; an empty tag adds none.
    if (!enableAtDayObjectsTag.empty())
        for (auto* go : Engine::GameObject::FindGameObjectsWithTag(enableAtDayObjectsTag)) enableAtDayObjects.emplace_back(go);
    if (!enableAtNightObjectsTag.empty())
        for (auto* go : Engine::GameObject::FindGameObjectsWithTag(enableAtNightObjectsTag)) enableAtNightObjects.emplace_back(go);
    if (auto* events = TOD_EventManager::Find()) {
        events->onDay.AddListener(this, [this] { Show(enableAtDayObjects, enableAtNightObjects); });
        events->onNight.AddListener(this, [this] { Show(enableAtNightObjects, enableAtDayObjects); });
    }
}

// Hiding comes second, so an object in both lists ends up hidden.
void TOD_EnableObjects::Show(std::vector<Engine::Ref<Engine::GameObject>>& on, std::vector<Engine::Ref<Engine::GameObject>>& off) {
    for (auto& o : on)
        if (o) o->SetActive(true);
    for (auto& o : off)
        if (o) o->SetActive(false);
}

void TOD_SetWeather::OnTriggerEnter(Engine::Collider& other) {
    if (triggered || !other.CompareTag("Player")) return;
    auto* manager = TOD_WeatherManager::Find();
    // In a room only the master chooses; the other side follows its call.
    if (!manager || !manager->ChoosesWeather()) return;
    // Set only once the call is really made, so a zone entered while this side may not choose
    // stays armed.
    triggered = true;
    manager->rSetWeather(static_cast<int>(weather), -1, randomChange);
}

} // namespace Game
