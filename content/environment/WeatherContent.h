#pragma once
// The race weather: one preset per weather type and the weather effects object (rain, snow,
// mist particles that follow the camera, and the storm's lightning).
#include <vector>

#include "game/environment/WeatherTypes.h"

namespace Content {

inline constexpr const char* kWeatherEffectsPrefab = "WeatherEffects";

// Sunny (Clear, Cloudy), Rainy (Drizzle, Storm), Snowy (Flurries, Blizzard), Foggy (Mist, Dust).
std::vector<Game::WeatherPreset> RaceWeatherPresets();
// Registers the effects object's prefab once.
void RegisterWeatherEffects();

} // namespace Content
