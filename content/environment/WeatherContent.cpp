/*
 * Builds the race's weather from two tables that share pairs of weather type and particle type:
 * the presets with their variations, and the rows BuildEffects turns into particles, sounds and
 * lightning. BuildSceneWeather works in order: mixer and sound manager, day and night events,
 * reflections, then an inactive weather manager that receives the presets and the name of the
 * effects prefab. BuildEffects is registered as that prefab's builder and looks up the mixer and
 * sound manager itself, so both must exist before the prefab is made. Sounds are shared by name
 * through the sound manager's list.
 */
#include "content/environment/WeatherContent.h"

#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/arena/PhotonView.h"
#include "game/core/MnMixer.h"
#include "game/environment/FollowCamera.h"
#include "game/environment/TOD_CubeMapChanger.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "utilities/audio/PlaySound.h"
#include "utilities/audio/SoundManagerBase.h"
#include "game/environment/TOD_Lightning.h"
#include "game/environment/TOD_WeatherEffects.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

// The variation keeps its default chance here; BuildSceneWeather overwrites it when one variation
// is pinned.
Variation Make(const char* key, ParticleType p, CloudType c, AtmosphereType a, FogType f) {
    Variation v;
    v.localization = key;
    v.particleType = p;
    v.cloudType = c;
    v.atmosphereType = a;
    v.fogType = f;
    return v;
}

// About rate times lifetime particles are in the air at once: 2500 x 1 = 2500 for Storm, 500 x 6 =
// 3000 for Flurries.
struct Fall {
    float rate, speed, gravity, size, lifetime;
    Color color;
    bool streaks;
};

// A box of falling particles ahead of and above the camera; streaks right at the lens would
// cover the screen for nothing.
ParticleSystem* Falling(Transform* parent, const char* name, const Fall& f) {
    auto* go = GameObject::Create(name, parent);
    // The quarter turn lays the emitting box flat and points it down. Its 30 units then run along
    // the view, from 16 - 15 = 1 to 16 + 15 = 31 ahead of the parent, and its 34 units reach 17 to
    // each side.
    go->transform()->SetLocalPosition(Vector3(0, 9, 16));
    go->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    // The parent follows the camera. In world space the particles already falling stay where they
    // are instead of being dragged along with it.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.startLifetime = f.lifetime;
    ps->main.startSpeed = f.speed;
    ps->main.gravityModifier = f.gravity;
    ps->main.startSize = f.size;
    ps->main.startColor = f.color;
    // The cap on live particles. Blizzard's 1800 a second for 5 s would come to 9000, so there
    // this number sets the density, not the rate.
    ps->main.maxParticles = 6000;
    ps->emission.rateOverTime = f.rate;
    ps->shape.shapeType = ParticleSystemShapeType::Box;
    ps->shape.scale = Vector3(34, 30, 1);
    ps->renderer.material = Material::Create("Particles/Alpha Blended");
    // Rain is drawn stretched along its motion; snow and mist keep the default render mode.
    if (f.streaks) {
        ps->renderer.renderMode = ParticleSystemRenderMode::Stretch;
        ps->renderer.lengthScale = 10;
        ps->renderer.velocityScale = 0.035f;
    }
    // A fixed seed makes the fall repeat from run to run.
    ps->SetRandomSeed(7);
    return ps;
}

// The weather's own clips, made by the sound generator.
constexpr const char* kRainClip = "Weather/Rain";
constexpr const char* kWindClip = "Weather/Wind";
constexpr const char* kThunderClip = "Weather/Thunder";

// A weather sound, listed with the scene's sound manager, which plays sounds by name.
Utilities::Audio::SoundPtr Sound(const std::string& name, const char* clip, bool loop, float volume) {
    // Without a sound manager the result is null, and the callers store that null as their sound.
    auto* manager = Utilities::Audio::SoundManagerBase::ins();
    if (!manager) return nullptr;
    if (!manager->data) manager->data = std::make_shared<Utilities::Audio::SoundDataBase>();
    // The first sound listed under a name wins: a later call gets it back and its own clip, loop
    // and volume are ignored. Building the prefab again with the same manager therefore adds no
    // duplicates.
    for (auto& known : manager->data->sounds)
        if (known && known->name == name) return known;
    auto s = std::make_shared<Utilities::Audio::SoundBase>();
    s->name = name;
    s->clips = {Assets::AssetReference(clip)};
    s->loop = loop;
    s->volume = volume;
    s->ignorePause = false;
    manager->data->sounds.push_back(s);
    return s;
}

// A looping weather sound on the entry's particle object; the effects switch it on and off.
void LoopSound(GameObject* obj, const char* clip, float volume) {
    auto* play = obj->AddComponent<Utilities::Audio::PlaySound>();
    // The object's name makes the sound's name unique. Drizzle and Storm play the same rain clip,
    // yet "Weather Drizzle" keeps volume 0.35 and "Weather Storm" 0.7.
    play->sound = Sound("Weather " + obj->name(), clip, true, volume);
    play->SetEnabled(false);
}

// Makes one child object for each table row, all of them up front, and lists it in the effects
// component with its weather and particle type. A row's optional parts hang under its child, so
// they move with the camera follower on it.
void BuildEffects(GameObject& root) {
    auto* fx = root.AddComponent<TOD_WeatherEffects>();
    // Heard from the cockpit the weather goes through the cabin's muffled group.
    if (auto* mixer = MnMixer::ins(); mixer && mixer->audioMixer) {
        fx->interiorMixer = mixer->audioMixer->FindGroup("rainInt");
        fx->exteriorMixer = mixer->audioMixer->FindGroup("effects");
    }
    // An empty fall means no particle system and a null clip means no sound; the loop below tests
    // both before building anything.
    struct Entry {
        WeatherType weather;
        ParticleType particle;
        const char* name;
        std::optional<Fall> fall;
        bool lightning;
        const char* clip;
        float volume;
    };
    const Color rainColor(0.78f, 0.82f, 0.92f, 0.7f), snowColor(0.95f, 0.96f, 1, 0.9f), mistColor(0.85f, 0.86f, 0.88f, 0.12f);
    // The weather and particle pairs match those in RaceWeatherPresets. Clear and Cloudy share
    // Sunny with None, so eight variations need seven rows. A variation with a new pair needs a
    // row here too.
    const Entry entries[] = {
        {WeatherType::Sunny, ParticleType::None, "Clear", std::nullopt, false, nullptr, 0},
        {WeatherType::Rainy, ParticleType::Light, "Drizzle", Fall{900, 11, 0.6f, 0.022f, 1.0f, rainColor, true}, false, kRainClip, 0.35f},
        {WeatherType::Rainy, ParticleType::Heavy, "Storm", Fall{2500, 11, 0.6f, 0.028f, 1.0f, rainColor, true}, true, kRainClip, 0.7f},
        {WeatherType::Snowy, ParticleType::Light, "Flurries", Fall{500, 1.2f, 0.05f, 0.07f, 6, snowColor, false}, false, kWindClip, 0.3f},
        {WeatherType::Snowy, ParticleType::Heavy, "Blizzard", Fall{1800, 2.5f, 0.08f, 0.08f, 5, snowColor, false}, false, kWindClip, 0.7f},
        {WeatherType::Foggy, ParticleType::Medium, "Mist", Fall{60, 0.3f, 0, 3.5f, 8, mistColor, false}, false, kWindClip, 0.15f},
        {WeatherType::Foggy, ParticleType::None, "Dust", std::nullopt, false, kWindClip, 0.4f},
    };
    for (const Entry& e : entries) {
        auto* obj = GameObject::Create(e.name, root.transform());
        auto* follow = obj->AddComponent<FollowCamera>();
        follow->turningRate = 360;
        WeatherEffect entry;
        entry.weather = e.weather;
        entry.particleType = e.particle;
        entry.particleObject.Reset(obj);
        if (e.fall) entry.particleSystems.emplace_back(Falling(obj->transform(), "Particles", *e.fall));
        if (e.clip) LoopSound(obj, e.clip, e.volume);
        if (e.lightning) {
            auto* boltGo = GameObject::Create("Lightning", obj->transform());
            boltGo->transform()->SetEulerAngles(Vector3(60, 30, 0));
            auto* light = boltGo->AddComponent<Light>();
            // A directional light shines at the same angle everywhere, so its position under the
            // moving parent does not matter. It starts disabled, or the storm would be lit without
            // a flash.
            light->type = LightType::Directional;
            light->color = Color(0.8f, 0.85f, 1, 1);
            light->intensity = 2.5f;
            light->SetEnabled(false);
            auto* bolt = boltGo->AddComponent<TOD_Lightning>();
            bolt->lightningColors = {Color(0.8f, 0.85f, 1, 1), Color(0.9f, 0.9f, 1, 1)};
            bolt->sound = Sound("Weather Thunder", kThunderClip, false, 0.9f);
        }
        fx->effects.push_back(std::move(entry));
    }
}

// Packed snow with darker wheel tracks, the lane marks showing through faintly.
std::shared_ptr<Texture2D> SnowRoadTexture() {
    // The weak pointer shares one texture between all presets alive at the same time without
    // keeping it alive itself. Once the last holder is gone, the next call paints it again.
    static std::weak_ptr<Texture2D> cached;
    if (auto t = cached.lock()) return t;
    const int w = 128, h = 256;
    auto t = Texture2D::Create(w, h);
    uint32_t seed = 4242;
    // A small generator of its own, with a fixed seed, gives the same grain each time and draws
    // nothing from shared random numbers. The seed wraps at 32 bits by design; its upper 24 bits
    // divided by 2^24 give a value from 0 to just below 1.
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The width is split into three equal bands, each with two tracks centred at 0.3 and
            // 0.7 of the band. For x = 12, u is 12.5 / 128 = 0.098 and lane is 0.293, which is
            // inside the first track.
            float u = (x + 0.5f) / w;
            float lane = std::fmod(u * 3, 1.0f);
            bool track = std::abs(lane - 0.3f) < 0.07f || std::abs(lane - 0.7f) < 0.07f;
            // Tracks range from 0.55 to 0.63 and snow from 0.82 to 0.9. The bluish tint tops out
            // near 0.94, so no channel is cut off at 1.
            float g = (track ? 0.55f : 0.82f) + 0.08f * rnd();
            t->SetPixel(x, y, Color(g, g, g * 1.04f, 1));
        }
    t->Apply();
    cached = t;
    return t;
}

} // namespace

std::vector<WeatherPreset> RaceWeatherPresets() {
    std::vector<WeatherPreset> out(4);
    out[0].type = WeatherType::Sunny;
    // Sunny alone sets its weight here; the other three presets keep the default chance.
    out[0].chance = 3;
    out[0].variations = {Make("Clear", ParticleType::None, CloudType::Few, AtmosphereType::Clear, FogType::None),
                         Make("Cloudy", ParticleType::None, CloudType::Broken, AtmosphereType::Clear, FogType::Light)};
    out[1].type = WeatherType::Rainy;
    out[1].variations = {Make("Drizzle", ParticleType::Light, CloudType::Broken, AtmosphereType::Rain, FogType::Light),
                         Make("Storm", ParticleType::Heavy, CloudType::Overcast, AtmosphereType::Storm, FogType::Medium)};
    out[2].type = WeatherType::Snowy;
    out[2].variations = {Make("Flurries", ParticleType::Light, CloudType::Broken, AtmosphereType::Snow, FogType::Light),
                         Make("Blizzard", ParticleType::Heavy, CloudType::Overcast, AtmosphereType::Snow, FogType::Heavy)};
    out[3].type = WeatherType::Foggy;
    out[3].variations = {Make("Mist", ParticleType::Medium, CloudType::Scattered, AtmosphereType::Fog, FogType::Medium),
                         Make("Dust", ParticleType::None, CloudType::Few, AtmosphereType::Dust, FogType::Light)};
    // Snow settles on the fields beside the road in 3 s and melts in 5 s.
    out[2].changeShaderValues = true;
    // Snow reaches the two shaders by different ways: Standard surfaces whiten through a value
    // that fades, while Road surfaces get another texture.
    out[2].shadersForValues = {"Standard"};
    out[2].shaderValues = {{"_snowAmount", 0, 1, 3, 5}};
    out[2].shaderValuesNight = {{"_snowAmount", 0, 1, 3, 5}};
    // Snow lies on the road: a snowy asphalt in place of the dry one.
    out[2].changeShaderTextures = true;
    out[2].shadersForTextures = {"Road"};
    out[2].shaderTextures = {{"_MainTex", SnowRoadTexture()}};
    // The road shines in rain: wet in 3 s, dry again in 5 s.
    for (auto* p : {&out[1]}) {
        p->changeShaderValues = true;
        p->shadersForValues = {"Road"};
        p->shaderValues = {{"_Wetness", 0, 1, 3, 5}};
        // By night the wetness peaks at 0.8 instead of 1, with the same fade times.
        p->shaderValuesNight = {{"_Wetness", 0, 0.8f, 3, 5}};
    }
    return out;
}

void RegisterWeatherEffects() {
    // The prefab doubles as the mark that the clips are registered too, so repeated calls from
    // later scenes do nothing.
    if (SceneManager::FindPrefab(kWeatherEffectsPrefab)) return;
    Assets::Addressables::AddEntry({kRainClip, "AudioClip", "Audio/RainLoop"});
    Assets::Addressables::AddEntry({kWindClip, "AudioClip", "Audio/WindLoop"});
    Assets::Addressables::AddEntry({kThunderClip, "AudioClip", "Audio/Thunder"});
    SceneManager::RegisterPrefab({kWeatherEffectsPrefab, BuildEffects});
}

TOD_WeatherManager* BuildSceneWeather(const SceneWeatherOptions& o) {
    // The weather's sounds need the scene's mixer and sound manager.
    if (!MnMixer::Find()) GameObject::Create("Mixer")->AddComponent<MnMixer>();
    if (!Utilities::Audio::SoundManagerBase::Find()) GameObject::Create("Sounds")->AddComponent<Utilities::Audio::SoundManagerBase>();
    GameObject::Create("Day and Night")->AddComponent<TOD_EventManager>();
    // Glossy surfaces reflect a bright sky by day and a dim one by night.
    auto* reflections = GameObject::Create("Reflections")->AddComponent<TOD_CubeMapChanger>();
    reflections->dayCubeMap = Cubemap::Gradient(Color(0.35f, 0.55f, 0.9f, 1), Color(0.8f, 0.85f, 0.9f, 1), Color(0.25f, 0.25f, 0.24f, 1));
    reflections->nightCubeMap = Cubemap::Gradient(Color(0.02f, 0.03f, 0.07f, 1), Color(0.12f, 0.1f, 0.1f, 1), Color(0.03f, 0.03f, 0.03f, 1));
    auto* weatherGo = GameObject::Create("Weather");
    // Switched off before the manager is added, so it cannot wake until the presets and options
    // below are set. The caller has to activate the object.
    weatherGo->SetActive(false);
    if (o.viewId > 0) weatherGo->AddComponent<PhotonView>()->viewID = o.viewId;
    auto* weather = weatherGo->AddComponent<TOD_WeatherManager>();
    RegisterWeatherEffects();
    weather->weatherPresets = RaceWeatherPresets();
    // Pinning gives the wanted variation weight 1 and its siblings 0: Rainy with variation 1
    // leaves Drizzle at 0 and Storm at 1. An index past the end, or the weather type Random,
    // matches no preset and leaves the weights alone.
    if (o.variation >= 0)
        for (auto& p : weather->weatherPresets)
            if (p.type == o.weather && o.variation < static_cast<int>(p.variations.size()))
                for (int v = 0; v < static_cast<int>(p.variations.size()); ++v) p.variations[v].chance = v == o.variation ? 1.0f : 0.0f;
    weather->weatherEffectsTemplate = kWeatherEffectsPrefab;
    weather->Weather = o.weather;
    // One option drives both switches, so a scene that holds its weather still also holds its
    // variation.
    weather->randomWeatherChange = o.randomChanges;
    weather->randomVariationChange = o.randomChanges;
    weather->changeFadeTime = o.changeFadeTime;
    weather->sceneryRandom = o.sceneryRandom;
    weather->warmUpShaders = o.warmUpShaders;
    return weather;
}

} // namespace Content
