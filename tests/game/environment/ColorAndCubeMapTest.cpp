/*
 * Checks that a shared material's colour and the scene's reflection settings follow the sky's
 * hour. A test sets the hour, refreshes the sky and then has the event component check it, since
 * the listeners run from that check; the colour test also calls SetColor directly to probe single
 * hours.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/environment/TOD_ColorChange.h"
#include "game/environment/TOD_CubeMapChanger.h"
#include "tests/game/environment/EnvironmentFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class ColorAndCubeMapTest : public RoadvexTest::EnvironmentTest {};

const Color kRed(1, 0, 0, 1), kWhite(1, 1, 1, 1), kBlue(0, 0, 1, 1), kGreen(0, 1, 0, 1);

TEST_F(ColorAndCubeMapTest, ColourFollowsTheFirstRangeHoldingTheHour) {
    Build(12, WeatherType::Sunny, false);
    auto shared = Material::Create("Standard");
    auto* go = GameObject::Create("Sign");
    // Kept inactive until the ranges are filled in, so that start-up colours from finished data.
    go->SetActive(false);
    MeshRenderer::Attach(go, MeshBuilder::Box(), shared);
    auto* change = go->AddComponent<TOD_ColorChange>();
    // The green range overlaps the white one and comes later: white wins inside it.
    change->times = {{{0, 6}, kRed}, {{6, 20}, kWhite}, {{20, 24}, kBlue}, {{7, 8}, kGreen}};
    change->defaultColor = Color(0.5f, 0.5f, 0.5f, 1);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(shared->color(), kWhite) << "set at start";
    // Hour 6 ends the red range and begins the white one; white is expected although red is listed
    // first, so a range excludes its upper end.
    for (auto [hour, want] : std::vector<std::pair<float, Color>>{{7.5f, kWhite}, {21, kBlue}, {3, kRed}, {6, kWhite}}) {
        sky->Cycle.hour = hour;
        change->SetColor();
        EXPECT_EQ(shared->color(), want) << hour;
    }
    sky->Cycle.hour = 22;
    sky->Refresh();
    events->Check();  // the night event recolours
    EXPECT_EQ(shared->color(), kBlue);
    // The renderer used the shared material itself, so the last colour would outlive the object
    // unless destruction restored the default.
    Object::DestroyImmediate(go);
    EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "the shared material is put back";
    sky->Cycle.hour = 13;
    sky->Refresh();
    events->Check();  // no listener of the destroyed piece runs
}

TEST_F(ColorAndCubeMapTest, CubeMapAndIntensityByDayAndNight) {
    Build(13, WeatherType::Sunny, false);
    auto* changer = GameObject::Create("Reflections")->AddComponent<TOD_CubeMapChanger>();
    changer->dayCubeMap = std::make_shared<Cubemap>(4);
    changer->nightCubeMap = std::make_shared<Cubemap>(4);
    Frames(1);
    EXPECT_EQ(RenderSettings::customReflection, changer->dayCubeMap);
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity, 1.0f);
    sky->Cycle.hour = 22;
    sky->Refresh();
    events->Check();
    EXPECT_EQ(RenderSettings::customReflection, changer->nightCubeMap);
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity, 0.5f);
}

} // namespace
