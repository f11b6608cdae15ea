/*
 * Checks how a race scene's weather preset reaches the global render settings, a shared material,
 * the scene's dark-only objects and the effects camera. The fixture makes presets and a manager
 * that applies one of them as it wakes, so presets, material and objects must be in place before
 * activation. Deactivating the manager puts the shared look back. RenderSettings is global state,
 * which is why tests that compare its fog reset it or give it a known colour first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/MnEffectsCam.h"
#include "game/race/MnRenderSettings.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class RaceWeatherPresetTest : public RoadvexTest::EngineTest {
protected:
    // The one material each manager of a test works on, so what one of them leaves behind is
    // visible to the next.
    MaterialPtr shared = Material::Create("Standard");
    GameObject* dark = nullptr;

    AssetWheather* Preset(float emission, Color fog) {
        auto* w = GameObject::Create("Preset")->AddComponent<AssetWheather>();
        w->emission = emission;
        w->fogColor = fog;
        w->fogDensity = 0.03f;
        return w;
    }
    // The manager is built inactive so the scene's choice is in place when it wakes.
    MnRenderSettings* Manager(std::vector<AssetWheather*> presets, AssetWheather* named = nullptr) {
        auto* go = GameObject::Create("Render Settings");
        go->SetActive(false);
        auto* m = go->AddComponent<MnRenderSettings>();
        for (auto* p : presets) m->assetWheathers.emplace_back(p);
        if (named) m->assetWheather.Reset(named);
        m->materials = {shared};
        // Starts active, as new objects do, so a dim preset has to switch it off and not merely
        // leave it alone.
        dark = GameObject::Create("Dark only");
        m->sceneObjects.emplace_back(dark);
        go->SetActive(true);
        return m;
    }
};

TEST_F(RaceWeatherPresetTest, NamedPresetIsAlwaysUsed) {
    auto* a = Preset(0, Color(1, 0, 0, 1));
    auto* b = Preset(0, Color(0, 1, 0, 1));
    // Were the preset drawn at random from the two, ten passes in a row would give b only about
    // once in 1024 runs.
    for (int i = 0; i < 10; ++i) {
        RenderSettings::Reset();
        auto* m = Manager({a, b}, b);
        EXPECT_EQ(m->assetWheather.Get(), b);
        EXPECT_EQ(RenderSettings::fogColor, Color(0, 1, 0, 1));
        // Removed at once and not at the end of the frame, so the next pass has a single manager.
        Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(RaceWeatherPresetTest, EmptyListAppliesNothing) {
    RenderSettings::Reset();
    Color fogBefore = RenderSettings::fogColor;
    Manager({});
    EXPECT_EQ(RenderSettings::fogColor, fogBefore);
    EXPECT_EQ(shared->GetColor("_EmissionColor"), Color(0, 0, 0, 1));
}

TEST_F(RaceWeatherPresetTest, DarkObjectsOnlyAboveHalfEmission) {
    // The limit is strict: 0.5 leaves the dark objects off and 0.51 turns them on.
    for (auto [emission, on] : std::vector<std::pair<float, bool>>{{0.5f, false}, {0.51f, true}}) {
        auto* m = Manager({Preset(emission, Color::white())});
        EXPECT_EQ(dark->activeSelf(), on) << emission;
        EXPECT_EQ(shared->GetColor("_EmissionColor"), Color(emission, emission, emission, 1)) << emission;
        m->gameObject()->SetActive(false);  // the scene ends: the shared look is put back
        EXPECT_TRUE(dark->activeSelf());
        // The material goes back to a fixed grey of 0.75, not to the black it had before the
        // manager touched it.
        EXPECT_EQ(shared->GetColor("_EmissionColor"), Color(0.75f, 0.75f, 0.75f, 1));
    }
}

TEST_F(RaceWeatherPresetTest, SkyAndWeatherManagerOwnTheRenderSettings) {
    GameObject::Create("Sky")->AddComponent<Sky>();
    GameObject::Create("Weather")->AddComponent<TOD_WeatherManager>();
    // A known colour other than the preset's red, so the check below can tell whether the fog was
    // overwritten.
    RenderSettings::fogColor = Color(0.2f, 0.2f, 0.2f, 1);
    LogCapture log;
    Manager({Preset(1, Color(1, 0, 0, 1))});
    EXPECT_EQ(log.Count("own this scene's fog"), 1u);
    EXPECT_NE(RenderSettings::fogColor, Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor("_EmissionColor"), Color(1, 1, 1, 1)) << "emission still applies";
}

TEST_F(RaceWeatherPresetTest, EffectSetsGoToTheEffectsCamera) {
    SceneManager::RegisterPrefab({"RaceTestRainFX", [](GameObject&) {}});
    auto* cam = GameObject::Create("Race Camera")->AddComponent<MnEffectsCam>();
    auto* preset = Preset(0, Color::white());
    Manager({preset});
    EXPECT_FALSE(cam->temp2D) << "a preset without effect sets makes none";
    auto* set = GameObject::Create("Set")->AddComponent<AssetWheatherEffect>();
    set->effect2D = "RaceTestRainFX";
    preset->wheatherEffects.emplace_back(set);
    auto* m = Manager({preset});
    ASSERT_TRUE(cam->temp2D);
    EXPECT_EQ(cam->temp2D->transform()->parent(), cam->transform());
    EXPECT_FALSE(cam->temp3D);
    // Kept only to compare addresses; the object behind it is destroyed by the next call.
    GameObject* first = cam->temp2D.Get();
    m->SetScene();  // replacing drops the old instance
    Frames(1);
    EXPECT_NE(cam->temp2D.Get(), first);
}

} // namespace
