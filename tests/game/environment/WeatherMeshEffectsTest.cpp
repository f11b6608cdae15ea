/*
 * Drives the weather surface effect through rain, snow and night and checks the shader values it
 * leaves on a road with two materials. The Configure override fills the presets, Scene builds the
 * road, the verge and the effect and lets three frames pass, and the tests then switch the weather
 * and read the wetness from the material being drawn. The effect sits on an inactive host until
 * its lists are filled, so it never enables half configured. The last test needs no scene and
 * works on the material tweens directly.
 */
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "game/environment/TOD_WeatherMeshEffects.h"
#include "game/race/RaceHooks.h"
#include "tests/game/environment/EnvironmentFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// A road whose "Road" material gets "_Wetness" in rain (0 -> 1 in 1 s, back in 2 s, 0.5 at night);
// in snow its "Standard" verge material gets a tint.
class WeatherMeshEffectsTest : public RoadvexTest::EnvironmentTest {
protected:
    MaterialPtr road, verge;
    MeshRenderer* renderer = nullptr;
    TOD_WeatherMeshEffects* fx = nullptr;
    // Both this flag and enableWeather are read inside Scene, so a test has to set them before
    // calling it.
    bool snowFirst = false;
    float enableWeather = 1;

    void Configure(TOD_WeatherManager& w) override {
        auto& rain = w.weatherPresets[1];
        rain.changeShaderValues = true;
        rain.shadersForValues = {"Road"};
        rain.shaderValues = {{"_Wetness", 0, 1, 1, 2}};
        rain.shaderValuesNight = {{"_Wetness", 0, 0.5f, 1, 2}};
        auto& snow = w.weatherPresets[2];
        snow.changeShaderValues = true;
        snow.shadersForValues = {"Standard"};
        snow.shaderColors = {{"_Color", Color(0.9f, 0.9f, 1, 1), Color::white(), 1, 1}};
    }
    void Scene(WeatherType start, float hour = 13) {
        Build(hour, start);
        road = Material::Create("Road");
        road->SetFloat("_EnableWeather", enableWeather);
        verge = Material::Create("Standard");
        verge->SetFloat("_EnableWeather", 1);
        auto* go = GameObject::Create("Road");
        renderer = MeshRenderer::Attach(go, MeshBuilder::Box(), road);
        // Slot order matters: Drawn reads slot 0 for the road, and the tests read slot 1 for the
        // verge.
        renderer->SetSharedMaterials({road, verge});
        auto* host = GameObject::Create("Surfaces");
        host->SetActive(false);
        fx = host->AddComponent<TOD_WeatherMeshEffects>();
        fx->renderers.emplace_back(renderer);
        if (snowFirst) fx->effects = {{WeatherType::Snowy, {}}, {WeatherType::Rainy, {}}};
        else fx->effects = {{WeatherType::Rainy, {}}, {WeatherType::Snowy, {}}};
        host->SetActive(true);
        Frames(3);
    }
    // Reads the slot afresh each time, because the effect replaces the shared road material with a
    // copy; the road field itself would not show the wetness.
    MaterialPtr Drawn() const { return renderer->sharedMaterials()[0]; }
    float Wet() const { return Drawn()->GetFloat("_Wetness"); }
};

TEST_F(WeatherMeshEffectsTest, FirstRunSetsAtOnceAndLaterRunsFade) {
    Scene(WeatherType::Rainy);
    EXPECT_NE(Drawn(), road) << "listed shaders get the renderer's own copy";
    EXPECT_EQ(renderer->sharedMaterials()[1], verge) << "others stay shared (the snow entry names them)";
    EXPECT_FLOAT_EQ(Wet(), 1);
    auto copy = Drawn();
    // The number is one above the preset index: 1 ends the rain, 2 brings back the preset at index
    // 1, and 3 picks snow at index 2.
    weather->rSetWeather(1, -1, false);
    // One second into the two-second fade the value is on its way from 1 to 0, so the wide bounds
    // accept any reasonable easing. The next 1.1 s carry it past the end.
    Seconds(1);
    EXPECT_GT(Wet(), 0.2f);
    EXPECT_LT(Wet(), 0.8f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Wet(), 0);
    weather->rSetWeather(2, -1, false);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Wet(), 1);
    EXPECT_EQ(Drawn(), copy) << "no new copy on a later run";
}

TEST_F(WeatherMeshEffectsTest, RainToSnowFadesOutOnlyWhenRainIsListedFirst) {
    for (bool first : {false, true}) {
        // Each pass needs a fresh engine, so the base fixture's steps are run by hand; the
        // qualified names call exactly those versions and not an override.
        RoadvexTest::EngineTest::TearDown();
        RoadvexTest::EngineTest::SetUp();
        snowFirst = first;
        Scene(WeatherType::Rainy);
        weather->rSetWeather(3, -1, false);
        // Long enough for both the 2 s fade of the wetness and the 1 s tint of the verge.
        Seconds(2.5f);
        // Snow listed first sets the flag, so rain's later entry leaves the wetness alone.
        EXPECT_FLOAT_EQ(Wet(), first ? 1.0f : 0.0f) << "snow first " << first;
        EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor("_Color"), Color(0.9f, 0.9f, 1, 1));
    }
}

TEST_F(WeatherMeshEffectsTest, MaterialsNotMarkedForWeatherKeepTheirValues) {
    enableWeather = 0.5f;
    Scene(WeatherType::Rainy);
    EXPECT_FLOAT_EQ(Wet(), 0);
}

TEST_F(WeatherMeshEffectsTest, ALowDeviceKeepsItsShaderValues) {
    // The hooks object is shared, so the old function is kept and put back once Scene has run the
    // effect's first frames.
    auto& hooks = RaceHooks::ins();
    auto saved = hooks.isLowDevice;
    hooks.isLowDevice = [] { return true; };
    Scene(WeatherType::Rainy);
    hooks.isLowDevice = saved;
    EXPECT_FLOAT_EQ(Wet(), 0);
}

TEST_F(WeatherMeshEffectsTest, NightUsesTheNightValues) {
    Scene(WeatherType::Rainy, 22);
    EXPECT_FLOAT_EQ(Wet(), 0.5f);
}

TEST_F(WeatherMeshEffectsTest, AnEntryWithoutAPresetIsSkippedWithOneLine) {
    LogCapture log;
    Build(13, WeatherType::Rainy);
    auto* go = GameObject::Create("Surfaces");
    go->SetActive(false);
    fx = go->AddComponent<TOD_WeatherMeshEffects>();
    // The preset goes after Build has made the manager and before the effect wakes. Foggy is
    // listed ahead of Rainy, so the test also shows that a skipped entry does not stop the ones
    // after it.
    weather->weatherPresets.erase(weather->weatherPresets.begin() + 3);  // no Foggy
    fx->effects = {{WeatherType::Foggy, {}}, {WeatherType::Rainy, {}}};
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(log.Count("no weather preset for Foggy"), 1u);
    EXPECT_EQ(fx->previousWeather, WeatherType::Rainy);
}

TEST(MaterialTweensTest, KillEndsEveryTweenOfOneMaterialWithoutCompleting) {
    Runtime::Reset();
    auto a = Material::Create("Standard"), b = Material::Create("Standard");
    Tween::MaterialTweens::Float(a, "_Glossiness", 1, 1);
    Tween::MaterialTweens::Colour(a, "_Color", Color::black(), 1);
    Tween::MaterialTweens::Float(b, "_Glossiness", 1, 1);
    Runtime::Advance(0.5f);
    // Only the two tweens on a are counted. Its value then stays where the half second left it,
    // while b's tween runs on to 1.
    EXPECT_EQ(Tween::MaterialTweens::Kill(a.get()), 2);
    float at = a->GetFloat("_Glossiness");
    Runtime::Advance(1);
    EXPECT_FLOAT_EQ(a->GetFloat("_Glossiness"), at);
    EXPECT_FLOAT_EQ(b->GetFloat("_Glossiness"), 1);
    Runtime::Reset();
}

} // namespace
