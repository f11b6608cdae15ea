#pragma once
// Time-of-day events. onWeatherChange is raised after the new weather is current.
#include "engine/core/Event.h"
#include "game/environment/TOD_WeatherManager.h"
#include "utilities/core/Singleton.h"

namespace Game {

class TOD_EventManager : public Utilities::Singleton<TOD_EventManager> {
    ROADVEX_TYPE(TOD_EventManager)
public:
    Engine::Event<WeatherType, WeatherParticleType> onWeatherChange;
};

} // namespace Game
