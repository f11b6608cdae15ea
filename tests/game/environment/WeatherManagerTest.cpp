/*
 * Tests the weather manager from start-up to peer calls: how it picks a preset and variation, how
 * it turns the current types into sky and fog values, and when it changes the weather by itself.
 * Most tests build the scene, step one frame so that start-up is over, and then set fields or call
 * the manager directly. Game time is held at zero, so a random change cannot interfere unless a
 * test advances it. Picks are recognised by weather type and by the variation's localization key.
 */
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "tests/game/environment/EnvironmentFixture.h"
#include "game/core/MnTime.h"
#include "game/arena/PhotonView.h"

using namespace Engine;
using namespace Game;
using RoadvexTest::EnvironmentTest;

namespace {

class WeatherManagerTest : public EnvironmentTest {
protected:
    void SetUp() override {
        EnvironmentTest::SetUp();
        // The value is static, so it is reset for each test.
        MnTime::deltaTime = 0;
    }
    // Sets the current types and eases the sky in one step.
    void Target(CloudType c, AtmosphereType a, FogType f, float hour = 12) {
        weather->Clouds = c;
        weather->Atmosphere = a;
        weather->Fog = f;
        // A fade time of 0 makes the sky reach its targets in a single update, so exact values can
        // be compared.
        weather->changeFadeTime = 0;
        sky->Cycle.hour = hour;
        // Called directly to apply the targets without running a whole frame.
        weather->LateUpdate();
    }
};

TEST_F(WeatherManagerTest, StartSelectsTheSceneWeatherAndAnnouncesIt) {
    std::vector<std::pair<WeatherType, ParticleType>> seen;
    Build(13, WeatherType::Snowy);
    // Added after Build but before the first frame, and it still hears the announcement, so that
    // is made at start and not while the object wakes.
    events->onWeatherChange.AddListener([&](WeatherType w, ParticleType p) { seen.push_back({w, p}); });
    Frames(2);
    // Two frames have run, but the weather is announced once.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, WeatherType::Snowy);
    EXPECT_TRUE(weather->IsSnowy());
    ASSERT_NE(weather->Preset(), nullptr);
    EXPECT_EQ(weather->Preset()->type, WeatherType::Snowy);
    ASSERT_NE(weather->Variation(), nullptr);
    EXPECT_EQ(weather->Particle, weather->Variation()->particleType);
    // Start-up passes false: no random weather change afterwards.
    EXPECT_FALSE(weather->randomWeatherChange);
}

TEST_F(WeatherManagerTest, SkyTargetsFollowEachType) {
    Build(12);
    Frames(1);
    // Taken from the manager so that the rows below can hold shares of its maxima. Storm, for
    // example, expects 0.3 of the cloud brightness and 0.5 of the atmosphere brightness.
    const float opacityMax = weather->cloudOpacityMax, brightMax = weather->cloudBrightnessMax;
    const float atmMax = weather->atmosphereBrightnessMax, contrastMax = weather->atmosphereContrassMax;
    struct Cloud { CloudType c; float opacity, coverage; };
    for (Cloud row : {Cloud{CloudType::None, 0, 0}, Cloud{CloudType::Few, opacityMax, 0.1f}, Cloud{CloudType::Scattered, opacityMax, 0.3f},
                      Cloud{CloudType::Broken, opacityMax, 0.6f}, Cloud{CloudType::Overcast, opacityMax, 1}}) {
        Target(row.c, AtmosphereType::Clear, FogType::None);
        EXPECT_FLOAT_EQ(sky->Clouds.opacity, row.opacity) << static_cast<int>(row.c);
        EXPECT_FLOAT_EQ(sky->Clouds.coverage, row.coverage) << static_cast<int>(row.c);
    }
    struct Atm { AtmosphereType a; float cloud, atm, fog; };
    for (Atm row : {Atm{AtmosphereType::Clear, 1, 1, 0}, Atm{AtmosphereType::Rain, 0.65f, 0.25f, 0.75f}, Atm{AtmosphereType::Storm, 0.3f, 0.5f, 0.9f},
                    Atm{AtmosphereType::Dust, 1, 0.8f, 0.5f}, Atm{AtmosphereType::Snow, 1, 2, 1}, Atm{AtmosphereType::Fog, 1, 1, 1}}) {
        // Clouds and fog are held fixed while the atmosphere type varies, so a wrong value points
        // to one table.
        Target(CloudType::Few, row.a, FogType::None);
        EXPECT_FLOAT_EQ(sky->Clouds.brightness, brightMax * row.cloud) << static_cast<int>(row.a);
        EXPECT_FLOAT_EQ(sky->Atmosphere.brightness, atmMax * row.atm) << static_cast<int>(row.a);
        EXPECT_FLOAT_EQ(sky->Atmosphere.fogginess, row.fog) << static_cast<int>(row.a);
    }
    struct FogRow { FogType f; float density, contrast; };
    for (FogRow row : {FogRow{FogType::None, 0.001f, 1}, FogRow{FogType::Light, 0.004f, 1}, FogRow{FogType::Medium, 0.008f, 1},
                       FogRow{FogType::Heavy, 0.02f, 2}}) {
        Target(CloudType::Few, AtmosphereType::Clear, row.f);
        // The density is an absolute value, while contrast is a multiple of the maximum: Heavy fog
        // doubles it and the other types leave it alone.
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity, row.density) << static_cast<int>(row.f);
        EXPECT_FLOAT_EQ(sky->Atmosphere.contrast, contrastMax * row.contrast) << static_cast<int>(row.f);
    }
}

TEST_F(WeatherManagerTest, RayleighFollowsTheHourAndDustOverridesIt) {
    Build(12);
    Frames(1);
    // The multiplier is 1 until the afternoon, rises to 5 and holds. At 14.5 it is 2.5, half the
    // full value. Hour 23 is already back at 1, while 22.9 still has 5.
    for (auto [hour, want] : std::vector<std::pair<float, float>>{{13.9f, 1}, {14.5f, 2.5f}, {17, 5}, {22.9f, 5}, {23, 1}}) {
        Target(CloudType::Few, AtmosphereType::Clear, FogType::None, hour);
        EXPECT_FLOAT_EQ(sky->Atmosphere.rayleighMultiplier, want) << hour;
    }
    Target(CloudType::Few, AtmosphereType::Dust, FogType::None, 17);
    EXPECT_FLOAT_EQ(sky->Atmosphere.rayleighMultiplier, weather->atmosphereRayleighMax * 5);
}

TEST_F(WeatherManagerTest, FadeTimeEasesByFrameShare) {
    Build(12);
    Frames(1);
    weather->DisableAF = false;
    sky->Atmosphere.fogginess = 0;
    weather->Atmosphere = AtmosphereType::Fog;
    weather->changeFadeTime = 5;
    Frames(1);  // 1/60 s of a 5 s time constant
    // One frame covers (1/60)/5 = 1/300 of the gap from 0 to 1. Game time is zero in this test, so
    // the easing does not depend on it.
    EXPECT_NEAR(sky->Atmosphere.fogginess, 1.0f / 300, 1e-5f);
    weather->DisableAF = true;
    Frames(1);
    // With the flag set a frame passes and the value does not move.
    EXPECT_NEAR(sky->Atmosphere.fogginess, 1.0f / 300, 1e-5f);
    weather->DisableAF = false;
    // Zero has to mean an immediate change, not a division by the fade time.
    weather->changeFadeTime = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(sky->Atmosphere.fogginess, 1);
}

TEST_F(WeatherManagerTest, RandomChangesCountGameTime) {
    Build(12);
    Frames(1);
    weather->randomWeatherChangeTime = 1;
    // Passing true turns the random changes on. The listener is added afterwards, so this change
    // is not counted.
    weather->rSetWeather(1, 0, true);
    int changes = 0;
    events->onWeatherChange.AddListener([&](WeatherType, ParticleType) { ++changes; });
    MnTime::deltaTime = 0;  // paused
    // At 1/60 s a frame this is 2 s, twice the set interval, and still nothing changes because
    // game time stands still.
    Frames(120);
    EXPECT_EQ(changes, 0);
    MnTime::deltaTime = 0.5f;
    // Two frames of 0.5 add up to the interval of 1, giving exactly one change.
    Frames(2);
    EXPECT_EQ(changes, 1);
    // A result of 0 from rfind with position 0 means that the text starts with this prefix.
    EXPECT_EQ(weather->RandomWeather().rfind("Weather Type: ", 0), 0u);
}

// Rain and snow excluded; the allowed presets weigh almost nothing, so the redraw hits its cap.
class ExcludedWeatherTest : public WeatherManagerTest {
protected:
    // Must be set before Build, which is where Configure reads it.
    bool starveAllowed = false;
    void Configure(TOD_WeatherManager& w) override {
        if (!starveAllowed) return;
        // Presets 0 and 3 are Sunny and Foggy, the two that remain once rain and snow are
        // excluded. The excluded ones keep their normal weight, so nearly every draw lands on one
        // of them.
        w.weatherPresets[0].chance = 1e-9f;
        w.weatherPresets[3].chance = 0;
    }
};

TEST_F(ExcludedWeatherTest, ExclusionsEndWithTheFirstAllowedPresetOrNothing) {
    Build(12);
    Frames(1);
    weather->exceptRain = weather->exceptSnow = true;
    // Repeated because a single draw could miss the excluded types by luck.
    for (int i = 0; i < 50; ++i) {
        weather->SelectWeather(1, -1);
        EXPECT_NE(weather->Weather, WeatherType::Rainy);
        EXPECT_NE(weather->Weather, WeatherType::Snowy);
    }
}

TEST_F(ExcludedWeatherTest, RedrawStopsAtItsCapAndTakesTheFirstAllowedPreset) {
    starveAllowed = true;
    // Starts as Foggy, so ending on Sunny proves that a preset was taken and the old weather not
    // just kept.
    Build(12, WeatherType::Foggy);
    Frames(1);
    weather->exceptRain = weather->exceptSnow = true;
    weather->SelectWeather(2, -1);
    EXPECT_EQ(weather->Weather, WeatherType::Sunny);
}

TEST_F(ExcludedWeatherTest, NothingAllowedLeavesTheWeatherAndSaysSo) {
    Build(12);
    Frames(1);
    auto before = weather->Weather;
    // Every preset becomes rain, then the first becomes snow, so both exclusions are needed to
    // leave nothing to draw.
    for (auto& p : weather->weatherPresets) p.type = WeatherType::Rainy;
    weather->weatherPresets[0].type = WeatherType::Snowy;
    weather->exceptRain = weather->exceptSnow = true;
    LogCapture log;
    weather->SelectWeather(1, -1);
    EXPECT_EQ(weather->Weather, before);
    EXPECT_EQ(log.Count("no allowed weather preset"), 1u);
}

TEST_F(WeatherManagerTest, SetWeatherTakesAVariationIndexOnlyWhenItNamesOne) {
    Build(12);
    Frames(1);
    // Type 2 is Rainy, and index 1 is its second variation.
    weather->rSetWeather(2, 1, false);
    EXPECT_EQ(weather->Variation()->localization, "Storm");
    weather->rSetWeather(2, 0, false);
    EXPECT_EQ(weather->Variation()->localization, "Drizzle");
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        // Rainy has two variations, so index 7 names none and one is drawn instead. Over 60 draws
        // with equal weights both are all but certain to appear.
        weather->rSetWeather(2, 7, false);
        drawn.insert(weather->Variation()->localization);
    }
    EXPECT_EQ(drawn.size(), 2u);
    auto last = weather->Weather;
    weather->rSetWeather(9, 0, false);  // no preset of that type
    EXPECT_EQ(weather->Weather, last);
}

} // namespace

namespace {

// Wraps the arguments as a call arriving from peer 2, so that a test can vary their number and
// types freely.
Rooms::RemoteCall Call(std::vector<Rooms::CallArgument> args) {
    Rooms::RemoteCall c;
    c.sender = 2;
    c.viewId = Game::kViewWeather;
    c.method = "rSetWeather";
    c.args = std::move(args);
    return c;
}

TEST_F(WeatherManagerTest, BadPeerCallsAreDroppedWithALine) {
    Build(12, WeatherType::Sunny);
    Frames(1);
    // Puts the manager in a state that differs from its start, so a dropped call can be told from
    // one that reset the weather.
    weather->rSetWeather(2, 1, false);  // Storm
    struct Case {
        const char* what;
        std::vector<Rooms::CallArgument> args;
        const char* line;
    };
    // Weather numbers run from 1 to 4, so 0, 5 and -1 fall just outside. The text "2" would name
    // Rainy if it were converted, but the type is checked first and the call refused.
    const Case cases[] = {
        {"weather 0", {int32_t(0), int32_t(0), false}, "out of range"},
        {"weather 5", {int32_t(5), int32_t(0), false}, "out of range"},
        {"weather -1", {int32_t(-1), int32_t(0), false}, "out of range"},
        {"wrong types", {std::string("2"), int32_t(0), false}, "expected (int, int, bool)"},
        {"missing argument", {int32_t(2), int32_t(0)}, "expected (int, int, bool)"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so lines from earlier cases are not counted.
        LogCapture log;
        weather->OnRemoteSetWeather(Call(c.args));
        EXPECT_EQ(log.Count(c.line), 1u) << c.what;
        EXPECT_EQ(weather->Weather, WeatherType::Rainy) << c.what;
        EXPECT_EQ(weather->Variation()->localization, "Storm") << c.what;
    }
    {
        LogCapture log;
        // A bad variation index does not cost the whole call: the weather is still applied, a
        // variation is drawn and a line is logged.
        weather->OnRemoteSetWeather(Call({int32_t(3), int32_t(9), false}));  // index out of range: drawn
        EXPECT_EQ(log.Count("out of range; drawing one"), 1u);
        EXPECT_EQ(weather->Weather, WeatherType::Snowy);
    }
    // Both numbers are valid, so the weather and variation are taken, while the flag is ignored.
    weather->OnRemoteSetWeather(Call({int32_t(4), int32_t(1), true}));  // randomChange is the peer's to ask for, not to get
    EXPECT_EQ(weather->Weather, WeatherType::Foggy);
    EXPECT_EQ(weather->Variation()->localization, "Dust");
    EXPECT_FALSE(weather->randomWeatherChange);
}

} // namespace
