#pragma once
// The scene's weather manager: which weather is current. Scenes without weather have none.
#include "engine/core/Component.h"
#include "utilities/core/Singleton.h"

namespace Game {

enum class WeatherType { Random = 0, Sunny = 1, Rainy = 2, Snowy = 3, Foggy = 4 };
// Particle systems a weather brings along; 0 is none.
using WeatherParticleType = int;

class TOD_WeatherManager : public Utilities::Singleton<TOD_WeatherManager> {
    ROADVEX_TYPE(TOD_WeatherManager)
public:
    WeatherType Weather = WeatherType::Sunny;

    bool IsRainy() const { return Weather == WeatherType::Rainy; }
    bool IsSnowy() const { return Weather == WeatherType::Snowy; }

    // Makes `type` current, then tells the event manager's listeners.
    void SetWeather(WeatherType type, WeatherParticleType particle = 0);
};

} // namespace Game
