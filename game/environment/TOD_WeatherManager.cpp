/*
 * Chooses the weather and eases the sky towards it. The ways in (the start routine, rSetWeather, a
 * remote call, the random timers) settle on a preset and meet in SelectWeather, which draws a
 * variation, stores the state, and passes it to the effects, the listeners and the other players.
 * EaseSky then turns the stored cloud, atmosphere and fog types into target numbers each frame and
 * moves the sky a step closer. In a room only the master draws; the other side takes its weather
 * from the remote call and eases its own sky.
 */
#include "game/environment/TOD_WeatherManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/rooms/RoomsClient.h"
#include "engine/sky/Sky.h"
#include "game/arena/MnArena.h"
#include "game/arena/PhotonView.h"
#include "game/core/MnTime.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "game/environment/WeatherShaderWarmUp.h"

namespace Game {

using Engine::Debug;

// Null until a weather has been selected. The pointer goes into weatherPresets, so don't keep it
// across a change to that list.
const WeatherPreset* TOD_WeatherManager::Preset() const {
    if (presetIndex < 0 || presetIndex >= static_cast<int>(weatherPresets.size())) return nullptr;
    return &weatherPresets[presetIndex];
}

const Game::Variation* TOD_WeatherManager::Variation() const {
    auto* p = Preset();
    if (!p || variationIndex < 0 || variationIndex >= static_cast<int>(p->variations.size())) return nullptr;
    return &p->variations[variationIndex];
}

void TOD_WeatherManager::Awake() {
    SetSelectors();
    SetWeatherEffects();
    // Once the whole scene is built, before its first frame: every program a later weather,
    // night or lightning needs is built behind the loading screen.
    Engine::SceneManager::sceneLoaded.AddListener(this, [this](Engine::Scene&, Engine::LoadSceneMode) {
        if (warmUpShaders) WarmUpWeatherShaders(weatherPresets);
    });
    if (!photonView) photonView.Reset(GetComponent<PhotonView>());
    if (photonView)
        photonView->OnCall("rSetWeather", [this](const Engine::Rooms::RemoteCall& c) { OnRemoteSetWeather(c); },
                           Engine::Ref<Engine::Component>(this));
}

void TOD_WeatherManager::Start() {
    // The game ships as a phone build, so the desktop quality step never applies.
    ReadSky();
    setWeatherOnStart_ = StartCoroutine(SetWeatherOnStart());
}

// Ends the start routine if it is still waiting for a room or a second player, so it can't send
// weather later.
void TOD_WeatherManager::OnDisable() {
    if (setWeatherOnStart_) setWeatherOnStart_.Stop();
}

// Keeps the scene's own sky values as the Max baselines that EaseSky scales. It must run before
// easing begins: read later, a half-darkened sky would become the new full brightness.
void TOD_WeatherManager::ReadSky() {
    auto* sky = Engine::Sky::instance();
    if (!sky) return;
    cloudOpacity = cloudOpacityMax = sky->Clouds.opacity;
    cloudCoverage = sky->Clouds.coverage;
    cloudBrightness = cloudBrightnessMax = sky->Clouds.brightness;
    atmosphereFog = sky->Atmosphere.fogginess;
    atmosphereBrightness = atmosphereBrightnessMax = sky->Atmosphere.brightness;
    atmosphereRayleigh = atmosphereRayleighMax = sky->Atmosphere.rayleighMultiplier;
    atmosphereContrass = atmosphereContrassMax = sky->Atmosphere.contrast;
}

// Without an arena this side always chooses. With one, it answers false until the room is joined,
// so callers must be ready for the answer to change.
bool TOD_WeatherManager::ChoosesWeather() const {
    if (!MnArena::Find()) return true;
    auto& client = Engine::Rooms::RoomsClient::Main();
    return client.InRoom() && client.IsMasterClient();
}

// The master picks its weather at once but sends it only after a second player has joined and
// three more seconds have passed. SendWeather then sends whatever is current, including a change
// made during the wait. Leaving the room also ends the wait for players.
Engine::Routine TOD_WeatherManager::SetWeatherOnStart() {
    if (!MnArena::Find()) {
        rSetWeather(static_cast<int>(Weather), -1, false);
        co_return;
    }
    auto& client = Engine::Rooms::RoomsClient::Main();
    while (client.LocalActorNumber() < 0) co_await Engine::NextFrame();
    if (!client.IsMasterClient()) co_return;
    rSetWeather(static_cast<int>(Weather), -1, false);
    while (client.InRoom() && client.RoomPlayerCount() < 2) co_await Engine::NextFrame();
    co_await Engine::WaitForSeconds(3);
    sendsToPeers_ = true;
    SendWeather();
}

// Does nothing before sendsToPeers_ is set, which happens only on the master's path in
// SetWeatherOnStart. The variation index goes along so the other side need not draw its own.
void TOD_WeatherManager::SendWeather() {
    if (!sendsToPeers_ || !photonView || presetIndex < 0) return;
    photonView->RPC("rSetWeather", Engine::Rooms::CallTarget::Others, true,
                    {static_cast<int32_t>(Weather), static_cast<int32_t>(variationIndex), false});
}

// Builds the weighted draws once: one over the presets, and one inside each preset over its
// variations. They hold indices, not the entries themselves. Later calls return at once, so
// chances edited afterwards have no effect on the draws.
void TOD_WeatherManager::SetSelectors() {
    if (presetSelector_) return;
    presetSelector_.emplace(32);
    if (sceneryRandom) presetSelector_->UseEngine(Engine::Random::Scenery());
    for (int i = 0; i < static_cast<int>(weatherPresets.size()); ++i) {
        auto& p = weatherPresets[i];
        presetSelector_->Add(i, p.chance);
        p.variationSelector = Engine::WeightedRandomSelector<int>(32);
        if (sceneryRandom) p.variationSelector.UseEngine(Engine::Random::Scenery());
        for (int v = 0; v < static_cast<int>(p.variations.size()); ++v) p.variationSelector.Add(v, p.variations[v].chance);
        p.variationSelector.Build();
    }
    presetSelector_->Build();
}

void TOD_WeatherManager::SetWeatherEffects() {
    if (weatherEffects) return;
    if (!weatherEffectsTemplate.empty()) {
        if (auto* go = Engine::Instantiate(weatherEffectsTemplate, weatherEffectsParent.Get())) {
            weatherEffects.Reset(go->GetComponent<TOD_WeatherEffects>());
            // Set before any weather is selected, because SetMixer reads this flag when an effect
            // is shown.
            if (weatherEffects) weatherEffects->SetSound(playWeatherSounds);
        } else {
            Debug::LogError("TOD_WeatherManager: no weather effects template \"" + weatherEffectsTemplate + "\"");
        }
    }
    if (!weatherMaterialsTemplate.empty() && !Engine::Instantiate(weatherMaterialsTemplate, transform()))
        Debug::LogError("TOD_WeatherManager: no weather materials template \"" + weatherMaterialsTemplate + "\"");
}

bool TOD_WeatherManager::Excluded(WeatherType t) const {
    return (t == WeatherType::Snowy && exceptSnow) || (t == WeatherType::Rainy && exceptRain);
}

// The fallback when drawing finds no allowed preset: the first in list order with a chance above 0
// and at least one variation, or -1.
int TOD_WeatherManager::FirstUsablePreset() const {
    for (int i = 0; i < static_cast<int>(weatherPresets.size()); ++i) {
        auto& p = weatherPresets[i];
        if (!Excluded(p.type) && p.chance > 0 && !p.variations.empty()) return i;
    }
    return -1;
}

// Applies a preset by index; a variation of -1, or one out of range, means a weighted draw. A
// preset out of range is ignored, and when nothing usable is found it returns before any state
// changes.
void TOD_WeatherManager::SelectWeather(int preset, int variation) {
    SetSelectors();
    if (preset < 0 || preset >= static_cast<int>(weatherPresets.size())) return;
    // An excluded preset is redrawn; a bounded number of times, since every allowed one may weigh 0.
    int draws = 0;
    while (Excluded(weatherPresets[preset].type)) {
        auto next = draws < kMaxExcludedDraws ? presetSelector_->Random() : std::nullopt;
        ++draws;
        if (!next) {
            preset = FirstUsablePreset();
            if (preset < 0) {
                Debug::LogError("TOD_WeatherManager: no allowed weather preset; the weather stays as it is");
                return;
            }
            break;
        }
        preset = *next;
        // The given index belonged to the excluded preset's list and means nothing in the new one.
        variation = -1;
    }
    auto& p = weatherPresets[preset];
    if (variation < 0 || variation >= static_cast<int>(p.variations.size())) {
        auto drawn = p.variationSelector.Random();
        // The list may have changed since the selector was built.
        if (drawn && *drawn >= static_cast<int>(p.variations.size())) drawn.reset();
        // With no valid draw, for instance when all chances are 0, the first variation stands in.
        if (!drawn && !p.variations.empty()) drawn = 0;
        if (!drawn) {
            Debug::LogError("TOD_WeatherManager: weather preset has no variations; the weather stays as it is");
            return;
        }
        variation = *drawn;
    }
    auto& v = p.variations[variation];
    // All state is stored before anyone is told: listeners read Weather back from this manager,
    // and SendWeather reads both Weather and variationIndex.
    Weather = p.type;
    Particle = v.particleType;
    Clouds = v.cloudType;
    Atmosphere = v.atmosphereType;
    Fog = v.fogType;
    presetIndex = preset;
    variationIndex = variation;
    if (weatherEffects) weatherEffects->SetEffect(Weather, Particle);
    if (auto* events = TOD_EventManager::Find()) events->onWeatherChange.Invoke(Weather, Particle);
    SendWeather();
}

// Only the two types and the event: clouds, atmosphere, fog and presetIndex stay, so the sky keeps
// its targets, the effects object isn't called and nothing is sent.
void TOD_WeatherManager::SetWeather(WeatherType type, ParticleType particle) {
    Weather = type;
    Particle = particle;
    if (auto* events = TOD_EventManager::Find()) events->onWeatherChange.Invoke(Weather, Particle);
}

std::string TOD_WeatherManager::Describe() const {
    return std::string("Weather Type: ") + Name(Weather) + " Particle Type: " + Name(Particle);
}

std::string TOD_WeatherManager::RandomWeather() {
    SetSelectors();
    if (auto drawn = presetSelector_->Random()) SelectWeather(*drawn, -1);
    return Describe();
}

// Keeps the preset and draws again among its variations, which may give the same one. Before the
// first selection it only describes the state.
std::string TOD_WeatherManager::RandomVariation() {
    if (presetIndex >= 0) SelectWeather(presetIndex, -1);
    return Describe();
}

// Sets the weather by type and restarts both random timers, so a change just made gets its full
// interval. The Random type draws over all presets by weight; a type without a preset leaves the
// weather as it is.
void TOD_WeatherManager::rSetWeather(int weather, int variation, bool randomChange) {
    randomWeatherChange = randomChange;
    _randomWeatherChange = _randomVariationChange = 0;
    SetSelectors();
    SetWeatherEffects();
    if (weather == static_cast<int>(WeatherType::Random)) {
        RandomWeather();
        return;
    }
    std::vector<int> matching;
    for (int i = 0; i < static_cast<int>(weatherPresets.size()); ++i)
        if (static_cast<int>(weatherPresets[i].type) == weather) matching.push_back(i);
    if (matching.empty()) return;
    // An even pick that ignores the presets' chances. If presets 1 and 2 are both Rainy, matching
    // is {1, 2}, the draw gives 0 or 1, and preset 1 or 2 is taken.
    int preset = matching[RandomRange(0, static_cast<int>(matching.size()))];
    auto& p = weatherPresets[preset];
    // With a single variation the index is dropped, as the draw can only end at that one.
    bool useIndex = variation != -1 && p.variations.size() >= 2 && variation >= 0 &&
                    variation < static_cast<int>(p.variations.size());
    SelectWeather(preset, useIndex ? variation : -1);
}

// Handles the master's call. Arguments of the wrong form or a weather outside 1 to 4 are logged
// and dropped before any state is touched, while an unusable variation only leads to a local draw.
void TOD_WeatherManager::OnRemoteSetWeather(const Engine::Rooms::RemoteCall& call) {
    auto args = CallArgs<int32_t, int32_t, bool>(call);
    if (!args) {
        Debug::LogWarning("TOD_WeatherManager: rSetWeather dropped: expected (int, int, bool)");
        return;
    }
    auto [weather, variation, randomChange] = *args;
    if (weather < 1 || weather > 4) {
        Debug::LogWarning("TOD_WeatherManager: rSetWeather dropped: weather " + std::to_string(weather) + " out of range");
        return;
    }
    // The peer chooses nothing here: no random changes, and the first preset of the type so
    // the index names the same list on both sides.
    (void)randomChange;
    randomWeatherChange = false;
    _randomWeatherChange = _randomVariationChange = 0;
    SetSelectors();
    SetWeatherEffects();
    for (int i = 0; i < static_cast<int>(weatherPresets.size()); ++i) {
        if (static_cast<int>(weatherPresets[i].type) != weather) continue;
        auto& p = weatherPresets[i];
        bool useIndex = variation >= 0 && p.variations.size() >= 2 && variation < static_cast<int>(p.variations.size());
        if (variation != -1 && !useIndex)
            Debug::LogWarning("TOD_WeatherManager: rSetWeather variation " + std::to_string(variation) +
                              " out of range; drawing one");
        SelectWeather(i, useIndex ? variation : -1);
        return;
    }
    Debug::LogWarning("TOD_WeatherManager: rSetWeather: no preset for weather " + std::to_string(weather));
}

// Also serves TOD_Lightning, so its flashes come from the same stream as the weather. The upper
// bound is left out for whole numbers.
int TOD_WeatherManager::RandomRange(int min, int max) const {
    return sceneryRandom ? Engine::Random::SceneryRange(min, max) : Engine::Random::Range(min, max);
}

float TOD_WeatherManager::RandomRange(float min, float max) const {
    return sceneryRandom ? Engine::Random::SceneryRange(min, max) : Engine::Random::Range(min, max);
}

// Strengthens the scattering from afternoon to late evening: 15 gives 3, 17 and later give 5, and
// from 23 it is 1 again. The step just after 14, from 1 to about 2, is smoothed by the easing.
float TOD_WeatherManager::HourRayleigh(float h) {
    if (h > 14 && h < 23) return std::min(h - 12, 5.0f);
    return 1;
}

// The timers run only where the weather is chosen, but the sky is eased on both sides. If both
// timers come due in one frame, the new weather is picked first and its variation is then drawn
// again.
void TOD_WeatherManager::LateUpdate() {
    if (ChoosesWeather()) {
        // A paused race changes no weather: the intervals count game time.
        float gameDt = MnTime::deltaTime;
        if (randomWeatherChange) {
            _randomWeatherChange += gameDt;
            if (_randomWeatherChange >= randomWeatherChangeTime) {
                _randomWeatherChange = 0;
                RandomWeather();
            }
        }
        if (randomVariationChange) {
            _randomVariationChange += gameDt;
            if (_randomVariationChange >= randomVariationChangeTime) {
                _randomVariationChange = 0;
                RandomVariation();
            }
        }
    }
    EaseSky(Engine::Time::deltaTime());
}

// Works out the targets first, then moves the sky. Without a sky the target fields are still
// updated, taking noon as the hour, and the scene's fog is left alone.
void TOD_WeatherManager::EaseSky(float dt) {
    float coverage = 0, opacity = cloudOpacityMax;
    switch (Clouds) {
    case CloudType::None: opacity = 0; coverage = 0; break;
    case CloudType::Few: coverage = 0.1f; break;
    case CloudType::Scattered: coverage = 0.3f; break;
    case CloudType::Broken: coverage = 0.6f; break;
    case CloudType::Overcast: coverage = 1; break;
    }
    cloudOpacity = opacity;
    cloudCoverage = coverage;

    auto* sky = Engine::Sky::instance();
    float hour = sky ? sky->Cycle.hour : 12;
    float rayleigh = HourRayleigh(hour);
    switch (Atmosphere) {
    case AtmosphereType::Clear: cloudBrightness = cloudBrightnessMax; atmosphereBrightness = atmosphereBrightnessMax; atmosphereFog = 0; break;
    case AtmosphereType::Rain: cloudBrightness = cloudBrightnessMax * 0.65f; atmosphereBrightness = atmosphereBrightnessMax * 0.25f; atmosphereFog = 0.75f; break;
    case AtmosphereType::Storm: cloudBrightness = cloudBrightnessMax * 0.3f; atmosphereBrightness = atmosphereBrightnessMax * 0.5f; atmosphereFog = 0.9f; break;
    // Dust replaces the hour's scattering with five times the scene's own value.
    case AtmosphereType::Dust: cloudBrightness = cloudBrightnessMax; atmosphereBrightness = atmosphereBrightnessMax * 0.8f; atmosphereFog = 0.5f; rayleigh = atmosphereRayleighMax * 5; break;
    case AtmosphereType::Snow: cloudBrightness = cloudBrightnessMax; atmosphereBrightness = atmosphereBrightnessMax * 2; atmosphereFog = 1; break;
    case AtmosphereType::Fog: cloudBrightness = cloudBrightnessMax; atmosphereBrightness = atmosphereBrightnessMax; atmosphereFog = 1; break;
    }
    atmosphereRayleigh = rayleigh;
    // Reset before the fog switch, where heavy fog doubles it.
    atmosphereContrass = atmosphereContrassMax;
    switch (Fog) {
    case FogType::None: engineFog = 0.1f; break;
    case FogType::Light: engineFog = 0.4f; break;
    case FogType::Medium: engineFog = 0.8f; break;
    case FogType::Heavy: engineFog = 2; atmosphereContrass = atmosphereContrassMax * 2; break;
    }
    if (!sky) return;
    // The share of the remaining gap closed this frame. With a fade time of 10 and a frame of 0.02
    // seconds it is 0.002, so the sky nears its target ever more slowly and has covered about 63
    // percent after 10 seconds. The clamp keeps a long frame from overshooting, and a fade time of
    // 0 or less jumps straight there.
    float k = changeFadeTime <= 0 ? 1 : std::clamp(dt / changeFadeTime, 0.0f, 1.0f);
    auto ease = [k](float& v, float target) { v += (target - v) * k; };
    ease(sky->Clouds.opacity, cloudOpacity);
    ease(sky->Clouds.coverage, cloudCoverage);
    ease(sky->Clouds.brightness, cloudBrightness);
    if (!DisableAF) ease(sky->Atmosphere.fogginess, atmosphereFog);
    ease(sky->Atmosphere.brightness, atmosphereBrightness);
    ease(sky->Atmosphere.contrast, atmosphereContrass);
    ease(sky->Atmosphere.rayleighMultiplier, atmosphereRayleigh);
    // Medium fog, 0.8, becomes a density of 0.008.
    ease(Engine::RenderSettings::fogDensity, engineFog * 0.01f);
}

const char* Name(WeatherType v) {
    switch (v) {
    case WeatherType::Random: return "Random";
    case WeatherType::Sunny: return "Sunny";
    case WeatherType::Rainy: return "Rainy";
    case WeatherType::Snowy: return "Snowy";
    case WeatherType::Foggy: return "Foggy";
    }
    // Reached by a number cast to the type that matches none of its values.
    return "Random";
}

const char* Name(ParticleType v) {
    switch (v) {
    case ParticleType::None: return "None";
    case ParticleType::Light: return "Light";
    case ParticleType::Medium: return "Medium";
    case ParticleType::Heavy: return "Heavy";
    }
    return "None";
}

} // namespace Game
