#pragma once
// Announces day, night and the evening once a second from the sky's flags, carries the weather
// change event, and tells lamps and emissive surfaces whether to glow.
#include "engine/core/Event.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/environment/WeatherTypes.h"
#include "utilities/core/Singleton.h"

namespace Game {

class TOD_EventManager : public Utilities::Singleton<TOD_EventManager> {
    ROADVEX_TYPE(TOD_EventManager)
public:
    enum class changes { day = 0, night = 1 };

    Engine::Event<> onDay;
    Engine::Event<> onNight;
    Engine::Event<> onDayToNight;
    Engine::Event<WeatherType, ParticleType> onWeatherChange;
    bool isDay = false;
    bool isNight = false;
    bool isDayToNight = false;

    static constexpr float kEveningHour = 19.1f;

    void OnEnable() override;
    void OnDisable() override;
    void Check();
    // Night, the evening, or weather that darkens the day.
    bool GetEmissionStatus() const;
};

} // namespace Game
