#pragma once
// The race scene's weather: presets chosen by weight, then a variation by weight, whose types set
// targets the sky eases towards every frame. It changes weather and variation at random
// intervals, starts the weather effects object and announces each change. In an arena room the
// master chooses and sends its choice to the other player as a buffered call.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/WeightedRandomSelector.h"
#include "engine/rooms/RemoteCall.h"
#include "game/environment/WeatherTypes.h"
#include "utilities/core/Singleton.h"

namespace Engine { class Transform; }

namespace Game {

class PhotonView;
class TOD_WeatherEffects;

class TOD_WeatherManager : public Utilities::Singleton<TOD_WeatherManager> {
    ROADVEX_TYPE(TOD_WeatherManager)
public:
    Engine::Ref<PhotonView> photonView;
    std::vector<WeatherPreset> weatherPresets;
    bool playWeatherSounds = true;
    Engine::Ref<Engine::Transform> weatherEffectsParent;
    std::string weatherEffectsTemplate;    // prefab name
    std::string weatherMaterialsTemplate;  // prefab name
    bool randomWeatherChange = true;
    float randomWeatherChangeTime = 600;
    bool randomVariationChange = true;
    float randomVariationChangeTime = 300;
    float changeFadeTime = 5;
    bool DisableAF = false;
    // Builds at scene load the programs later weathers need; a scene whose weather never changes
    // (the start scene's backdrop) saves the time.
    bool warmUpShaders = true;

    WeatherType Weather = WeatherType::Sunny;
    ParticleType Particle = ParticleType::None;
    CloudType Clouds = CloudType::None;
    AtmosphereType Atmosphere = AtmosphereType::Clear;
    FogType Fog = FogType::None;

    float cloudOpacityMax = 1, cloudBrightnessMax = 1, atmosphereBrightnessMax = 1, atmosphereRayleighMax = 1,
          atmosphereContrassMax = 1;
    float cloudOpacity = 1, cloudCoverage = 0, cloudBrightness = 1, atmosphereFog = 0, engineFog = 0.1f,
          atmosphereBrightness = 1, atmosphereRayleigh = 1, atmosphereContrass = 1;

    // Index into weatherPresets and into that preset's variations; -1 while none is current.
    int presetIndex = -1;
    int variationIndex = -1;
    const WeatherPreset* Preset() const;
    const Game::Variation* Variation() const;

    Engine::Ref<TOD_WeatherEffects> weatherEffects;
    float _randomWeatherChange = 0, _randomVariationChange = 0;
    bool exceptSnow = false, exceptRain = false;
    // Draw the weather (and its lightning and surfaces) from the scenery's own random stream, so
    // a seeded race keeps its traffic whatever the weather.
    bool sceneryRandom = false;
    int RandomRange(int min, int max) const;
    float RandomRange(float min, float max) const;

    bool IsRainy() const { return Weather == WeatherType::Rainy; }
    bool IsSnowy() const { return Weather == WeatherType::Snowy; }
    bool IsFoggy() const { return Weather == WeatherType::Foggy; }

    static constexpr int kMaxExcludedDraws = 32;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetSelectors();
    void SetWeatherEffects();
    // variation -1 draws one by weight.
    void SelectWeather(int preset, int variation);
    std::string RandomWeather();
    std::string RandomVariation();
    void rSetWeather(int weather, int variationIndex, bool randomChange);
    // Makes `type` current without a preset and tells the listeners (scenes and tests that
    // only need the weather's kind, as the cockpit's).
    void SetWeather(WeatherType type, ParticleType particle = ParticleType::None);
    // Entry point of the peer's call: checks what arrived before it acts.
    void OnRemoteSetWeather(const Engine::Rooms::RemoteCall& call);
    // True while this side chooses the weather (no room, or the room's master).
    bool ChoosesWeather() const;

    // The Rayleigh target of the hour rule.
    static float HourRayleigh(float hour);

private:
    Engine::Routine SetWeatherOnStart();
    std::string Describe() const;
    int FirstUsablePreset() const;
    bool Excluded(WeatherType t) const;
    void SendWeather();
    void ReadSky();
    void EaseSky(float dt);

    std::optional<Engine::WeightedRandomSelector<int>> presetSelector_;
    Engine::TaskHandle setWeatherOnStart_;
    bool sendsToPeers_ = false;
};

} // namespace Game
