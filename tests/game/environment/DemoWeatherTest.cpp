// The weather debug panel against the weather manager: presets fill the variation list, picks
// select by label, the hour label rounds halves to even, the sun-rays toggle reaches the camera,
// the shadow controls reach the sun and the main camera's cloud shadows.
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "game/environment/DemoWeather.h"
#include "tests/game/environment/EnvironmentFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Builds the panel's controls by hand and gives them to DemoWeather, keeping pointers so that
// tests can act as the user: set a control's value, then look at the weather, the sky or the
// camera. The scene itself is built first, since enabling the panel already applies a preset.
class DemoWeatherTest : public RoadvexTest::EnvironmentTest {
protected:
    DemoWeather* panel = nullptr;
    UI::Dropdown* presets = nullptr;
    UI::Dropdown* variations = nullptr;
    UI::Slider* hour = nullptr;
    UI::TextGraphic* label = nullptr;
    UI::Dropdown* shadows = nullptr;
    UI::Toggle* cloudShadows = nullptr;

    void BuildPanel(UI::Toggle** sunRays = nullptr) {
        auto* go = GameObject::Create("Panel");
        // Inactive until the references below are set; activation at the end is what fills the
        // list, and it needs the presets and variations in place.
        go->SetActive(false);
        panel = go->AddComponent<DemoWeather>();
        // The toggle is made on request; with a null argument the panel runs without its sun-rays
        // reference.
        if (sunRays) panel->sunRays.Reset(*sunRays = GameObject::Create("SunRays", go->transform())->AddComponent<UI::Toggle>());
        hour = GameObject::Create("Hour", go->transform())->AddComponent<UI::Slider>();
        hour->maxValue = 24;
        label = GameObject::Create("HourText", go->transform())->AddComponent<UI::TextGraphic>();
        presets = GameObject::Create("Presets", go->transform())->AddComponent<UI::Dropdown>();
        presets->AddOptions({"Sunny", "Rainy", "Snowy", "Foggy"});
        variations = GameObject::Create("Variations", go->transform())->AddComponent<UI::Dropdown>();
        // Option 0 is a placeholder, so variation n of a preset sits at option n + 1.
        variations->AddOptions({"Select"});
        shadows = GameObject::Create("Shadows", go->transform())->AddComponent<UI::Dropdown>();
        shadows->AddOptions({"None", "Hard", "Soft"});
        cloudShadows = GameObject::Create("CloudShadows", go->transform())->AddComponent<UI::Toggle>();
        // Starts on without raising a change, so that a later SetIsOn(false) is a real one.
        cloudShadows->SetIsOnWithoutNotify(true);
        panel->shadowType.Reset(shadows);
        panel->cloudShadows.Reset(cloudShadows);
        panel->sliderHour.Reset(hour);
        panel->txtHour.Reset(label);
        panel->presets.Reset(presets);
        panel->presetVariations.Reset(variations);
        go->SetActive(true);
    }
    std::vector<std::string> Options() const {
        std::vector<std::string> out;
        for (auto& o : variations->options) out.push_back(o.text);
        return out;
    }
};

TEST_F(DemoWeatherTest, APresetFillsTheListAndOnlyAPickedVariationChangesTheWeather) {
    Build(12);
    Runtime::Step();
    BuildPanel();
    EXPECT_EQ(Options(), (std::vector<std::string>{"Select", "Clear", "Cloudy"})) << "enabling applies option 0, Sunny";
    int before = weather->variationIndex;
    WeatherType weatherBefore = weather->Weather;

    presets->SetValue(1);
    EXPECT_EQ(Options(), (std::vector<std::string>{"Select", "Drizzle", "Storm"}));
    EXPECT_EQ(weather->Weather, weatherBefore) << "choosing a preset only fills the list";
    EXPECT_EQ(weather->variationIndex, before);
    variations->SetValue(0);
    EXPECT_EQ(weather->Weather, weatherBefore) << "Select picks nothing";

    // Option 2 is "Storm", the second variation of Rainy, the preset chosen above.
    variations->SetValue(2);
    EXPECT_EQ(weather->Weather, WeatherType::Rainy);
    ASSERT_TRUE(weather->Variation());
    EXPECT_EQ(weather->Variation()->localization, "Storm");
}

TEST_F(DemoWeatherTest, EdgeCasesOfPresetsAndVariations) {
    Build(12);
    // Two variations under one label, and no Foggy preset at all.
    weather->weatherPresets[1].variations[1].localization = "Drizzle";
    // Removes the last preset, Foggy, while the dropdown still offers it.
    weather->weatherPresets.pop_back();
    Runtime::Step();
    BuildPanel();

    presets->SetValue(1);
    // The pick is resolved by its label, so option 2 leads to variation 0, not 1.
    variations->SetValue(2);  // the second "Drizzle"
    EXPECT_EQ(weather->Weather, WeatherType::Rainy);
    EXPECT_EQ(weather->variationIndex, 0) << "the first variation with that label";

    presets->SetValue(3);  // Foggy: the scene has none
    EXPECT_EQ(Options(), (std::vector<std::string>{"Select", "Drizzle", "Drizzle"})) << "the list stays";
    EXPECT_EQ(panel->lastVariation, 1);

    // Enabling again re-applies the preset whose list was built last.
    panel->gameObject()->SetActive(false);
    // Emptied so that the list seen after re-enabling must have been rebuilt. The dropdown still
    // stands at Foggy, yet Rainy comes back, because lastVariation holds 1.
    variations->ClearOptions();
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(Options(), (std::vector<std::string>{"Select", "Drizzle", "Drizzle"}));
}

TEST_F(DemoWeatherTest, TheHourMovesTheSkyAndItsLabelRoundsHalvesToEven) {
    Build(12);
    Runtime::Step();
    BuildPanel();
    const struct {
        float value;
        const char* shown;
    } rows[] = {{12.5f, "12"}, {13.5f, "14"}, {19.3f, "19"}, {0.4f, "0"}, {23.6f, "24"}};
    // 12.5 and 13.5 are both halves and go to the even neighbour, 12 and 14, where rounding up
    // would give 13 and 14. The sky keeps the exact value: 23.6 reads "24" but the hour stays
    // 23.6.
    for (auto r : rows) {
        hour->SetValue(r.value);
        EXPECT_EQ(label->text(), r.shown) << r.value;
        EXPECT_FLOAT_EQ(sky->Cycle.hour, r.value);
    }
}

TEST_F(DemoWeatherTest, TheShadowControlsSetTheSunAndTheMainCamerasCloudShadows) {
    Build(12);
    Runtime::Step();
    auto* camera = GameObject::Create("Main Camera");
    // The panel is given no reference to this camera; the tag is what marks it as the main one.
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    auto* effect = camera->AddComponent<SkyCloudShadows>();
    BuildPanel();
    Light* sun = sky->sunLight();
    // Option numbers follow the dropdown built above: 0 None, 1 Hard, 2 Soft.
    for (auto [option, type] : {std::pair{2, LightShadows::Soft}, {1, LightShadows::Hard}, {0, LightShadows::None}}) {
        shadows->SetValue(option);
        EXPECT_EQ(sun->shadows, type) << option;
    }
    cloudShadows->SetIsOn(false);
    EXPECT_FALSE(effect->enabled());
    cloudShadows->SetIsOn(true);
    EXPECT_TRUE(effect->enabled());
    // Without the effect the main camera gets one when switched on, and none when off.
    Object::DestroyImmediate(effect);
    // Off must not create the effect merely to disable it; on has to add one and leave it enabled.
    cloudShadows->SetIsOn(false);
    EXPECT_FALSE(camera->GetComponent<SkyCloudShadows>());
    cloudShadows->SetIsOn(true);
    ASSERT_TRUE(camera->GetComponent<SkyCloudShadows>());
    EXPECT_TRUE(camera->GetComponent<SkyCloudShadows>()->enabled());
}

// The toggle works on whatever camera is main; the frame then carries the rays or not.
TEST_F(DemoWeatherTest, TheSunRaysToggleSwitchesTheMainCamerasRays) {
    Build(17.5f);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    // Points the camera straight at the sun, so that the toggle, not the view direction, decides
    // whether the frame has rays.
    camGo->transform()->LookAt(sky->SunDirection() * 100.0f);
    Runtime::Step();
    UI::Toggle* toggle = nullptr;
    BuildPanel(&toggle);
    FrameBuilder builder;
    FrameDescription frame;
    RenderStats stats;
    // Builds the frame description anew at each call, so the answer comes from what the renderer
    // would be given and not from the component's enabled flag.
    auto raysShown = [&] {
        builder.Build(frame, stats, true);
        return frame.cameraCount == 1 && frame.cameras[0].sunRays.on;
    };
    EXPECT_FALSE(raysShown()) << "the camera has no rays yet";
    const bool steps[] = {true, false, true};
    // The first step creates the rays, the second hides them, and the third must find them again.
    for (bool on : steps) {
        toggle->SetIsOn(on);
        EXPECT_EQ(raysShown(), on);
    }
    EXPECT_EQ(camGo->GetComponents<SkySunRays>().size(), 1u) << "switching back on reuses the camera's rays";
}

} // namespace
