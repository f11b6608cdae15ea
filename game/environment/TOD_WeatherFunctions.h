#pragma once
// Raises scene events once when the race's weather is one of the listed types.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/environment/WeatherTypes.h"

namespace Game {

struct WeatherFunction {
    std::vector<WeatherType> weather;
    Engine::Event<> onWeather;
};

class TOD_WeatherFunctions : public Engine::Component {
    ROADVEX_TYPE(TOD_WeatherFunctions)
public:
    std::vector<WeatherFunction> functions;

    void Start() override;
    void Disabler();

private:
    int waitListener_ = 0;
};

} // namespace Game
