#pragma once
// The race weather: one preset per weather type and the weather effects object (rain, snow,
// mist particles that follow the camera, and the storm's lightning).
#include <vector>

#include "game/environment/WeatherTypes.h"

namespace Game { class TOD_WeatherManager; }

namespace Content {

inline constexpr const char* kWeatherEffectsPrefab = "WeatherEffects";

// Sunny (Clear, Cloudy), Rainy (Drizzle, Storm), Snowy (Flurries, Blizzard), Foggy (Mist, Dust).
std::vector<Game::WeatherPreset> RaceWeatherPresets();
// Registers the effects object's prefab once.
void RegisterWeatherEffects();

struct SceneWeatherOptions {
    Game::WeatherType weather = Game::WeatherType::Random;
    int variation = -1;  // pinned by weighing the preset's others out; -1 draws by weight
    bool randomChanges = true;
    float changeFadeTime = 5;
    int viewId = 0;      // the networked view that carries the weather to the other player; 0: none
    bool sceneryRandom = false;  // the weather's draws leave the shared random sequence alone
    bool warmUpShaders = true;   // false where the weather never changes after the start
};

// The day and night events and the weather manager with the race presets and effects object.
// The manager's object is left inactive so the caller can adjust it before it wakes.
Game::TOD_WeatherManager* BuildSceneWeather(const SceneWeatherOptions& options);

} // namespace Content
