// The shipped weather: one preset per type, an effects entry for every pair a preset can reach,
// and the weather's sounds on the cabin's or the outside mixer group.
#include <set>
#include <utility>

#include "content/Content.h"
#include "content/environment/WeatherContent.h"
#include "content/scenes/ShowroomScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQuery.h"
#include "game/environment/TOD_Lightning.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/MnRenderSettings.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "support/EngineFixture.h"
#include "utilities/audio/PlaySound.h"

using namespace Engine;
using namespace Game;

namespace {

using WeatherContent = RoadvexTest::EngineTest;

TEST_F(WeatherContent, OnePresetPerTypeAndAnEffectsEntryForEveryReachablePair) {
    auto presets = Content::RaceWeatherPresets();
    // A multiset, so a type with two presets counts as 2 and fails the check below. A plain set
    // would hide the duplicate.
    std::multiset<WeatherType> types;
    // Here duplicates should fold: two variations with the same particle type share one effects
    // entry.
    std::set<std::pair<WeatherType, ParticleType>> reachable;
    for (auto& p : presets) {
        types.insert(p.type);
        EXPECT_GE(p.variations.size(), 2u);
        for (auto& v : p.variations) reachable.insert({p.type, v.particleType});
    }
    for (auto t : {WeatherType::Sunny, WeatherType::Rainy, WeatherType::Snowy, WeatherType::Foggy}) EXPECT_EQ(types.count(t), 1u) << Name(t);
    // Weather without particles counts as a pair too and needs its own effects entry.
    EXPECT_TRUE(reachable.count({WeatherType::Sunny, ParticleType::None}));

    Content::RegisterWeatherEffects();
    auto* go = Instantiate(Content::kWeatherEffectsPrefab);
    ASSERT_TRUE(go);
    auto* fx = go->GetComponent<TOD_WeatherEffects>();
    ASSERT_TRUE(fx);
    for (auto& [w, p] : reachable) {
        int served = 0;
        // The comparison adds 1 for each matching entry. A pair left out ends at 0 and a pair
        // listed twice at 2, and both fail.
        for (auto& e : fx->effects) served += e.weather == w && e.particleType == p;
        EXPECT_EQ(served, 1) << Name(w) << " " << Name(p);
    }
}

TEST_F(WeatherContent, RainPlaysOutsideOrInTheCabinAndTheStormThunders) {
    Content::RegisterAll();
    Content::BuildShowroom({.hour = 13, .weather = WeatherType::Rainy, .variation = 1});
    // Building the scene isn't enough: Start and Update come only with frames, so some are run
    // before the weather is read.
    for (int i = 0; i < 20; ++i) Runtime::Step();
    auto* weather = TOD_WeatherManager::Find();
    ASSERT_TRUE(weather && weather->weatherEffects);
    auto* fx = weather->weatherEffects.Get();
    // Rules out a negative index, meaning no effect, before the cast below, where -1 would turn
    // into a huge size_t.
    ASSERT_GE(fx->selectedEffect, 0);
    auto& storm = fx->effects[size_t(fx->selectedEffect)];
    // The rest of the test needs the heavy effect, because the lightning is looked up under its
    // particle object.
    ASSERT_EQ(storm.particleType, ParticleType::Heavy);
    auto* rain = storm.particleObject->GetComponent<Utilities::Audio::PlaySound>();
    ASSERT_TRUE(rain && rain->isActiveAndEnabled());
    ASSERT_TRUE(rain->source);
    ASSERT_TRUE(fx->exteriorMixer && fx->interiorMixer);
    EXPECT_EQ(rain->source->outputAudioMixerGroup(), fx->exteriorMixer);
    ASSERT_TRUE(rain->source->clip());
    EXPECT_TRUE(rain->source->isPlaying());

    // Calls the camera's callback by hand. The rain has to change from the exterior to the
    // interior group within the call, as no frame runs before the check.
    fx->OnCameraFpsChange(true);
    EXPECT_EQ(rain->source->outputAudioMixerGroup(), fx->interiorMixer);

    // A lightning comes within two intervals and brings its thunder.
    auto* bolt = storm.particleObject->GetComponentInChildren<TOD_Lightning>(true);
    ASSERT_TRUE(bolt);
    // At most 1320 frames, 22 seconds at 60 frames a second, and fewer if the bolt gets its source
    // earlier.
    for (int i = 0; i < 60 * 22 && !bolt->source; ++i) Runtime::Step();
    ASSERT_TRUE(bolt->source);
    // The source can exist before its clip does, so the clip gets up to five more frames.
    for (int i = 0; i < 5 && !bolt->source->clip(); ++i) Runtime::Step();
    ASSERT_TRUE(bolt->source->clip());

    // Clear weather has no sound: the storm's stops.
    weather->rSetWeather(static_cast<int>(WeatherType::Sunny), 0, false);
    // No frame runs after the change, so the storm's sound must be off by the time the call
    // returns.
    EXPECT_FALSE(rain->isActiveAndEnabled());
}

// Without a sky the race weather preset sets the look on its own: one of the scene's three,
// its fog and ambient, the windows at its emission, the lamps only in a dark one.
TEST_F(WeatherContent, ASkylessShowroomTakesItsLookFromARaceWeatherPreset) {
    Content::RegisterAll();
    // Made before the scene is built, so that the check at the end covers lines logged during the
    // build.
    LogCapture log;
    Content::ShowroomOptions o;
    o.sky = false;
    Content::BuildShowroom(o);
    Runtime::Step();
    EXPECT_EQ(Sky::instance(), nullptr);
    EXPECT_EQ(TOD_WeatherManager::Find(), nullptr);
    auto* settings = MnRenderSettings::Find();
    ASSERT_TRUE(settings && settings->assetWheather);
    EXPECT_EQ(settings->assetWheathers.size(), 3u);
    // Which of the three was picked doesn't matter: the checks compare the engine's settings with
    // the chosen preset, not with fixed numbers.
    const AssetWheather& look = *settings->assetWheather;
    EXPECT_EQ(RenderSettings::fogColor, look.fogColor);
    EXPECT_EQ(RenderSettings::fogDensity, look.fogDensity);
    EXPECT_EQ(RenderSettings::skybox, look.skybox);
    ASSERT_FALSE(settings->materials.empty());
    // The single emission number goes to red, green and blue with alpha 1, so 0.5 gives (0.5, 0.5,
    // 0.5, 1). A missing property gives the clear fallback with alpha 0 and fails.
    EXPECT_EQ(settings->materials[0]->GetColor("_EmissionColor", Color::clear()), Color(look.emission, look.emission, look.emission, 1));
    ASSERT_FALSE(settings->sceneObjects.empty());
    // Strictly above the threshold: at exactly kDarkAbove the lamps stay off.
    EXPECT_EQ(settings->sceneObjects[0]->activeSelf(), look.emission > MnRenderSettings::kDarkAbove);
    EXPECT_FALSE(log.Contains("own this scene's fog"));
}

} // namespace
