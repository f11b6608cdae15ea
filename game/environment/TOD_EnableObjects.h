#pragma once
// Shows one set of objects by day and another by night, on the day and night events.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/environment/WeatherTypes.h"

namespace Game {

class TOD_EnableObjects : public Engine::Component {
    ROADVEX_TYPE(TOD_EnableObjects)
public:
    std::string enableAtDayObjectsTag;
    std::string enableAtNightObjectsTag;
    std::vector<Engine::Ref<Engine::GameObject>> enableAtDayObjects;
    std::vector<Engine::Ref<Engine::GameObject>> enableAtNightObjects;

    void Awake() override;

private:
    static void Show(std::vector<Engine::Ref<Engine::GameObject>>& on, std::vector<Engine::Ref<Engine::GameObject>>& off);
};

// A trigger zone that sets the weather the first time the player drives into it.
class TOD_SetWeather : public Engine::Component {
    ROADVEX_TYPE(TOD_SetWeather)
public:
    bool randomChange = false;
    WeatherType weather = WeatherType::Random;  // Random draws by weight
    bool triggered = false;

    void OnTriggerEnter(Engine::Collider& other) override;
};

// An empty marker.
class TOD_MaxTime : public Engine::Component {
    ROADVEX_TYPE(TOD_MaxTime)
};

} // namespace Game
