/*
 * Builds the scene the weather and day/night tests share: a sky set to a chosen hour, an event
 * manager and, if asked for, a weather manager fed from a fixed preset table. Build works in that
 * order, so the sky already has its hour when the event component is added. The weather object
 * stays inactive until its presets, start weather and the Configure hook have been applied. Test
 * bodies then reach the scene through the three pointers Build fills in.
 */
#pragma once
// A sky, the day and night events and a weather manager with one preset per type.
#include "engine/core/GameObject.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "support/EngineFixture.h"

namespace RoadvexTest {

// The key ends up in localization, which tests compare to tell which variation was picked. The
// default chance of 1 gives the variations of a preset equal weight.
inline Game::Variation MakeVariation(const char* key, Game::ParticleType p, Game::CloudType c, Game::AtmosphereType a,
                                     Game::FogType f, float chance = 1) {
    Game::Variation v;
    v.localization = key;
    v.chance = chance;
    v.particleType = p;
    v.cloudType = c;
    v.atmosphereType = a;
    v.fogType = f;
    return v;
}

inline std::vector<Game::WeatherPreset> OnePresetPerType() {
    using namespace Game;
    // Tests address presets by position, so the order matters: index 0 is Sunny and index 3 is
    // Foggy.
    std::vector<WeatherPreset> out(4);
    out[0].type = WeatherType::Sunny;
    out[0].variations = {MakeVariation("Clear", ParticleType::None, CloudType::Few, AtmosphereType::Clear, FogType::None),
                         MakeVariation("Cloudy", ParticleType::None, CloudType::Broken, AtmosphereType::Clear, FogType::Light)};
    out[1].type = WeatherType::Rainy;
    out[1].variations = {MakeVariation("Drizzle", ParticleType::Light, CloudType::Broken, AtmosphereType::Rain, FogType::Light),
                         MakeVariation("Storm", ParticleType::Heavy, CloudType::Overcast, AtmosphereType::Storm, FogType::Medium)};
    out[2].type = WeatherType::Snowy;
    out[2].variations = {MakeVariation("Flurries", ParticleType::Light, CloudType::Broken, AtmosphereType::Snow, FogType::Light),
                         MakeVariation("Blizzard", ParticleType::Heavy, CloudType::Overcast, AtmosphereType::Snow, FogType::Heavy)};
    out[3].type = WeatherType::Foggy;
    out[3].variations = {MakeVariation("Mist", ParticleType::Medium, CloudType::Scattered, AtmosphereType::Fog, FogType::Medium),
                         MakeVariation("Dust", ParticleType::None, CloudType::Few, AtmosphereType::Dust, FogType::Light)};
    return out;
}

class EnvironmentTest : public EngineTest {
protected:
    Engine::Sky* sky = nullptr;
    Game::TOD_EventManager* events = nullptr;
    Game::TOD_WeatherManager* weather = nullptr;

    // The manager is built inactive so its fields are set before it wakes.
    void Build(float hour, Game::WeatherType start = Game::WeatherType::Sunny, bool withWeather = true) {
        auto* skyGo = Engine::GameObject::Create("Sky");
        sky = skyGo->AddComponent<Engine::Sky>();
        sky->Cycle.hour = hour;
        sky->Refresh();
        events = Engine::GameObject::Create("Events")->AddComponent<Game::TOD_EventManager>();
        // Without weather the pointer stays null and Configure is not called.
        if (!withWeather) return;
        auto* go = Engine::GameObject::Create("Weather");
        go->SetActive(false);
        weather = go->AddComponent<Game::TOD_WeatherManager>();
        weather->weatherPresets = OnePresetPerType();
        weather->Weather = start;
        weather->randomVariationChange = false;
        Configure(*weather);
        go->SetActive(true);
    }
    // Runs after the presets and start weather are set, so an override may replace either.
    virtual void Configure(Game::TOD_WeatherManager&) {}
};

} // namespace RoadvexTest
