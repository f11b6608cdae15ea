// The race scene under the weather: the pooled road, the lamps and the camera rig are tied to
// the weather manager, and a look from the command line pins the weather.
#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/RaceScene.h"
#include "content/scenes/ShowroomScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/sky/Sky.h"
#include "game/arena/MnArena.h"
#include "game/core/Player.h"
#include "game/environment/LightPoints.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/environment/TOD_WeatherMeshEffects.h"
#include "game/race/MnMainCam.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// Runs the race scene under a weather chosen by the scene or pinned by a look, then inspects the
// objects that should follow it. The bot does not drive here.
class RaceWeather : public RoadvexTest::EngineTest {
protected:
    // As a member it outlives TearDown, so the data folder still exists while the runtime is
    // reset.
    RoadvexTest::TempDataFolder dir;
    void TearDown() override {
        // The chosen look is kept outside the runtime; left in place, it would pin the weather of
        // the next test as well.
        Content::ForgetChosenLook();
        Runtime::Reset();
        Player::ForgetCache();
        EngineTest::TearDown();
    }
    // The mean grey of the first edge barrier's face, and the snow on the first building.
    static std::pair<float, float> Roadside() {
        // Below zero means not found yet. If an object is missing the -1 is returned, and it fails
        // the range and equality checks of the callers.
        float grey = -1, snow = -1;
        for (auto* r : FindObjectsOfType<MeshRenderer>(true)) {
            const auto& name = r->gameObject()->name();
            if (name == "EdgeBarrier" && grey < 0) {
                auto tex = std::dynamic_pointer_cast<Texture2D>(r->sharedMaterial()->mainTexture());
                // A barrier without a readable 2D texture is passed over, and the next one is
                // tried.
                if (!tex) continue;
                float sum = 0;
                // The red channel alone stands for the grey, which holds for a neutral texture.
                // Pixels of 0.7 and 0.8 average to 0.75.
                for (const Color& c : tex->GetPixels()) sum += c.r;
                grey = sum / static_cast<float>(tex->GetPixels().size());
            }
            // A material without the property reads as 0, the same as a bare roof.
            if (name == "Building" && snow < 0) snow = r->sharedMaterial()->GetFloat("_snowAmount", 0);
        }
        return {grey, snow};
    }
    // Boots the race and runs until the round has started.
    void StartRound(const char* scene) {
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        Random::InitState(3);
        // With the bot not driving, the car stays at the start and the roadside around it does not
        // change during the checks.
        Content::Autoplay::Install(false, false);
        Content::StartRace({scene, "Career", 0, std::nullopt});
        while (Time::unscaledTime() < 60 && !(MnArena::Find() && MnArena::Find()->isAction)) ASSERT_TRUE(Runtime::Step());
        for (int i = 0; i < 90; ++i) Runtime::Step();  // the 1 s day and night check, the queued surface work
    }
};

TEST_F(RaceWeather, RoadLampsAndCockpitFollowTheWeather) {
    StartRound("HighwayNight");
    auto* weather = TOD_WeatherManager::Find();
    ASSERT_TRUE(weather && weather->Preset() && weather->Variation());
    ASSERT_TRUE(weather->weatherEffects);
    auto* events = TOD_EventManager::Find();
    ASSERT_TRUE(events && events->isNight);

    auto* surfaces = FindObjectOfType<TOD_WeatherMeshEffects>();
    ASSERT_TRUE(surfaces);
    int ground = 0;  // the asphalt wets and snows over, the verges take snow
    // Each comparison is a bool added as 0 or 1, so this counts the renderers bearing either name.
    for (auto* r : FindObjectsOfType<MeshRenderer>(true)) ground += r->gameObject()->name() == "Asphalt" || r->gameObject()->name() == "Verge";
    EXPECT_GT(ground, 0);
    // Equality works both ways: a road piece left out lowers the number, and a barrier or building
    // added by mistake raises it.
    EXPECT_EQ(static_cast<int>(surfaces->renderers.size()), ground);

    auto* lamps = FindObjectOfType<LightPoints>();
    ASSERT_TRUE(lamps);
    ASSERT_FALSE(lamps->otherLightPoints.empty());
    EXPECT_TRUE(lamps->otherLightPoints.front()->activeSelf()) << "lamps light at night";

    // The weather sound and the windscreen objects follow the cockpit view.
    auto* rig = MnMainCam::ins();
    ASSERT_TRUE(rig && rig->pointsSet);
    // View 1 is the cockpit. Visiting 0, 1 and 2 in turn shows that the flag goes on and that
    // leaving the cockpit clears it again.
    rig->ChangeCam(0);
    EXPECT_FALSE(weather->weatherEffects->isFpsCamera());
    rig->ChangeCam(1);
    EXPECT_TRUE(weather->weatherEffects->isFpsCamera());
    rig->ChangeCam(2);
    EXPECT_FALSE(weather->weatherEffects->isFpsCamera());
}

TEST_F(RaceWeather, ACommandLineLookPinsHourAndWeather) {
    // The look must be set before the round starts, because the scene takes it up while it is
    // being built. Its text is the hour, a comma and the name of a weather variation.
    ASSERT_TRUE(Content::SetShowroomLook("13,Storm"));
    StartRound("HighwayDay");
    auto* weather = TOD_WeatherManager::Find();
    ASSERT_TRUE(weather && weather->Variation());
    // The variation's name also settles the weather type: "Storm" belongs to the rainy weather.
    EXPECT_EQ(weather->Weather, WeatherType::Rainy);
    EXPECT_EQ(weather->Variation()->localization, "Storm");
    // With random changes off, the variation stays the chosen one for the whole race.
    EXPECT_FALSE(weather->randomVariationChange);
    ASSERT_TRUE(Sky::instance());
    EXPECT_FLOAT_EQ(Sky::instance()->Cycle.hour, 13);
    auto* lamps = FindObjectOfType<LightPoints>();
    ASSERT_TRUE(lamps && !lamps->otherLightPoints.empty());
    EXPECT_FALSE(lamps->otherLightPoints.front()->activeSelf()) << "lamp pools stay off in daytime rain";
    auto [grey, snow] = Roadside();
    // Bare barriers lie between 0.72 and 0.78, well below the 0.85 that the snow test demands, so
    // the two states cannot be confused.
    EXPECT_NEAR(grey, 0.75f, 0.03f) << "dry concrete barriers in rain";
    EXPECT_EQ(snow, 0.0f);
}

TEST_F(RaceWeather, ASnowyRaceStartsWithSnowOnTheBarriersAndRoofs) {
    ASSERT_TRUE(Content::SetShowroomLook("13,Blizzard"));
    StartRound("HighwayDay");
    // Asserted, since the surface checks mean nothing if another weather was picked.
    ASSERT_EQ(TOD_WeatherManager::Find()->Weather, WeatherType::Snowy);
    auto [grey, snow] = Roadside();
    EXPECT_GT(grey, 0.85f) << "a crust of snow on the barriers";
    // Full cover this soon after the start shows that the snow is there from the beginning and not
    // still building up.
    EXPECT_EQ(snow, 1.0f);
}

} // namespace
