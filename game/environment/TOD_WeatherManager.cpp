#include "game/environment/TOD_WeatherManager.h"

#include "game/environment/TOD_EventManager.h"

namespace Game {

void TOD_WeatherManager::SetWeather(WeatherType type, WeatherParticleType particle) {
    Weather = type;
    if (auto* events = TOD_EventManager::ins()) events->onWeatherChange.Invoke(type, particle);
}

} // namespace Game
