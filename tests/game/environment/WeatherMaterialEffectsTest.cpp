// The scene's shared materials dressed for the race's weather at its start: the swapped main
// texture, the snow amount, and the loads held until the component goes.
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/environment/TOD_WeatherMaterialEffects.h"
#include "tests/game/environment/EnvironmentFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Game;
using Engine::Assets::Addressables;
using Engine::Assets::AssetReference;

namespace {

class WeatherMaterialEffectsTest : public RoadvexTest::EnvironmentTest {
protected:
    MaterialPtr barrier = Material::Create("Standard"), roof = Material::Create("Standard");
    std::shared_ptr<Texture2D> dry = Texture2D::Create(2, 2), snowy = Texture2D::Create(2, 2);

    TOD_WeatherMaterialEffects* Dress() {
        Addressables::RegisterSceneMaterial("Test/Barrier", barrier);
        Addressables::RegisterSceneMaterial("Test/Roof", roof);
        Addressables::RegisterTexture("Test/Dry", [this] { return dry; });
        Addressables::RegisterTexture("Test/Snowy", [this] { return snowy; });
        Addressables::AddEntry({"Test/Barrier", "Material", "Test/Barrier"});
        Addressables::AddEntry({"Test/Roof", "Material", "Test/Roof"});
        Addressables::AddEntry({"Test/Dry", "Texture", "Test/Dry"});
        Addressables::AddEntry({"Test/Snowy", "Texture", "Test/Snowy"});
        auto* fx = GameObject::Create("Dressing")->AddComponent<TOD_WeatherMaterialEffects>();
        fx->weatherMaterials = {{AssetReference("Test/Barrier"), AssetReference("Test/Dry"), AssetReference("Test/Snowy")}};
        fx->snowMaterials = {AssetReference("Test/Roof")};
        return fx;
    }
};

TEST_F(WeatherMaterialEffectsTest, EachWeatherDressesTheScenesOwnMaterialsOnce) {
    struct Row {
        WeatherType weather;
        bool snow;
    };
    for (Row row : {Row{WeatherType::Sunny, false}, Row{WeatherType::Rainy, false}, Row{WeatherType::Snowy, true}, Row{WeatherType::Foggy, false}}) {
        SCOPED_TRACE(static_cast<int>(row.weather));
        Build(13, row.weather);
        roof->SetFloat("_snowAmount", 0.5f);
        auto* fx = Dress();
        Frames(3);
        EXPECT_EQ(barrier->mainTexture(), std::static_pointer_cast<Texture>(row.snow ? snowy : dry));
        EXPECT_EQ(roof->GetFloat("_snowAmount", -1), row.snow ? 1.0f : 0.0f);
        // A change during the race leaves the dressing as it was.
        weather->Weather = row.snow ? WeatherType::Sunny : WeatherType::Snowy;
        Frames(3);
        EXPECT_EQ(barrier->mainTexture(), std::static_pointer_cast<Texture>(row.snow ? snowy : dry));
        // Gone with its component, the loads give back every count.
        int held = Addressables::LoadedCount();
        EXPECT_EQ(held, 3);
        Object::Destroy(fx->gameObject());
        Frames(1);
        EXPECT_EQ(Addressables::LoadedCount(), 0);
        Engine::Runtime::Reset();
    }
}

// The weather is read when each material arrives, not when the loads start.
TEST_F(WeatherMaterialEffectsTest, TheWeatherIsReadWhenTheMaterialArrives) {
    Build(13, WeatherType::Sunny);
    Dress();
    weather->Weather = WeatherType::Snowy;  // before the next frame completes the loads
    Frames(3);
    EXPECT_EQ(barrier->mainTexture(), std::static_pointer_cast<Texture>(snowy));
    EXPECT_EQ(roof->GetFloat("_snowAmount", -1), 1.0f);
}

} // namespace
