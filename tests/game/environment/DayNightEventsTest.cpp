/*
 * Checks how hours and weather become day, night and evening events, and how windows and lamps
 * react to them. After changing the hour a test refreshes the sky and lets the event component
 * check it, either by a direct call or on its one-second timer, which is why some tests wait 1.1
 * s. Events are recorded as words in a string, so their order and number show. The last test runs
 * EmissionChange alone, without a sky.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/environment/EmissionChange.h"
#include "game/environment/EmissionSet.h"
#include "game/environment/LightPoints.h"
#include "tests/game/environment/EnvironmentFixture.h"

using namespace Engine;
using namespace Game;
using RoadvexTest::EnvironmentTest;

namespace {

class DayNightEventsTest : public EnvironmentTest {
protected:
    std::string raised;
    void Listen() {
        events->onDay.AddListener([this] { raised += "day "; });
        events->onNight.AddListener([this] { raised += "night "; });
        events->onDayToNight.AddListener([this] { raised += "evening "; });
    }
};

TEST_F(DayNightEventsTest, HourSequencesRaiseTheirEvents) {
    struct Case {
        std::vector<float> hours;
        const char* want;
    };
    // A phase is announced when entered, not on each check. From a fresh start 19.3 counts as both
    // evening and day, so both fire; after 13 only evening is new. Going back to 13 and on to
    // 19.35 adds nothing, but a night in between makes day fire again.
    for (const Case& c : {Case{{13}, "day "}, Case{{22}, "night "}, Case{{19.3f}, "evening day "},
                          Case{{13, 19.3f, 22, 13}, "day evening night day "}, Case{{13, 19.3f, 19.32f, 13, 19.35f}, "day evening "},
                          Case{{22, 23, 2}, "night "}}) {
        // A row needs its own runtime; otherwise the scene of the row before would still be there.
        RoadvexTest::EngineTest::TearDown();
        RoadvexTest::EngineTest::SetUp();
        raised.clear();
        Build(c.hours[0], WeatherType::Sunny, false);
        // Disabled so the timer cannot add a check of its own between the direct calls below.
        events->SetEnabled(false);
        events->isDay = events->isNight = events->isDayToNight = false;  // a fresh scene
        Listen();
        for (float h : c.hours) {
            sky->Cycle.hour = h;
            sky->Refresh();
            events->Check();
        }
        EXPECT_EQ(raised, c.want) << c.hours.size() << " hours from " << c.hours[0];
    }
}

TEST_F(DayNightEventsTest, ChecksOnEnableAndEverySecond) {
    Build(13, WeatherType::Sunny, false);
    Listen();
    Frames(1);
    sky->Cycle.hour = 22;
    sky->Refresh();
    Seconds(1.1f);
    // Day is missing from the record because it was raised before Listen added the listeners.
    EXPECT_EQ(raised, "night ");
    EXPECT_TRUE(events->isNight);
    EXPECT_FALSE(events->isDay);
}

TEST_F(DayNightEventsTest, EmissionStatusByPhaseAndWeather) {
    Build(13, WeatherType::Sunny);
    Frames(2);
    EXPECT_FALSE(events->GetEmissionStatus());
    for (int w : {2, 3, 4}) {
        weather->rSetWeather(w, -1, false);
        EXPECT_TRUE(events->GetEmissionStatus()) << w;
    }
    weather->rSetWeather(1, -1, false);
    sky->Cycle.hour = 19.3f;
    sky->Refresh();
    events->Check();
    EXPECT_TRUE(events->GetEmissionStatus());
}

class EmissionTest : public EnvironmentTest {
protected:
    MaterialPtr window, wall;
    EmissionSet* set = nullptr;
    LightPoints* lamps = nullptr;
    GameObject* lampGroup = nullptr;

    void Scene(float hour) {
        Build(hour);
        auto* block = GameObject::Create("Block");
        // The block stays inactive until its window and night colour exist, because EmissionSet
        // collects materials from the children; one window should give one material.
        block->SetActive(false);
        window = Material::Create("Standard");
        wall = Material::Create("Standard");
        auto* w = GameObject::Create("Window", block->transform());
        MeshRenderer::Attach(w, MeshBuilder::Box(), window);
        set = block->AddComponent<EmissionSet>();
        set->colorNight = Color(1, 0.8f, 0.5f, 1);
        lampGroup = GameObject::Create("Lamps");
        lamps = GameObject::Create("LampSwitch")->AddComponent<LightPoints>();
        lamps->lightPoints.Reset(lampGroup);
        block->SetActive(true);
        Seconds(0.5f);
    }
    bool Lit() const { return window->GetColor("_EmissionColor") == set->colorNight; }
};

TEST_F(EmissionTest, WindowsFollowTheEmissionStatus) {
    Scene(13);
    EXPECT_FALSE(Lit());
    EXPECT_EQ(set->materials.size(), 1u);
    weather->rSetWeather(2, -1, false);  // rain by day: lit at once
    EXPECT_TRUE(Lit());
    weather->rSetWeather(1, -1, false);
    EXPECT_FALSE(Lit());
    sky->Cycle.hour = 22;
    sky->Refresh();
    // The weather changes above took effect inside the call; a new hour waits for the next timed
    // check.
    Seconds(1.1f);
    EXPECT_TRUE(Lit());
}

TEST_F(EmissionTest, LampsFollowTheHourNotTheWeather) {
    Scene(13);
    weather->rSetWeather(2, -1, false);
    Seconds(1.1f);
    EXPECT_FALSE(lampGroup->activeSelf());
    sky->Cycle.hour = 19.3f;
    sky->Refresh();
    weather->rSetWeather(1, -1, false);
    Seconds(1.1f);
    EXPECT_TRUE(lampGroup->activeSelf());
}

TEST_F(EmissionTest, DestroyedSetLeavesNoListeners) {
    Scene(13);
    int before = events->onWeatherChange.Count();
    Object::DestroyImmediate(set->gameObject());
    EXPECT_EQ(events->onWeatherChange.Count(), before - 1);
    // Raising the event once more would call into the destroyed set if its listener were still
    // registered.
    weather->rSetWeather(2, -1, false);
}

TEST(EmissionChangeTest, WritesTheChosenSlot) {
    // No fixture here, so the runtime is reset by hand before and after.
    Runtime::Reset();
    auto shared = Material::Create("Standard");
    auto* go = GameObject::Create("Dash");
    auto* r = MeshRenderer::Attach(go, MeshBuilder::Box(), shared);
    EmissionChange change;
    change.meshRenderer.Reset(r);
    change.colorNight = Color(0.5f, 0.5f, 0.5f, 1);
    change.SetEmissions(true);  // own copy: the shared material is untouched
    EXPECT_EQ(r->materials()[0]->GetColor("_EmissionColor"), change.colorNight);
    EXPECT_NE(shared->GetColor("_EmissionColor"), change.colorNight);
    change.sharedMaterial = true;
    change.SetEmissions(true);
    EXPECT_EQ(shared->GetColor("_EmissionColor"), change.colorNight);
    change.materialIndex = 3;  // no such slot: nothing happens
    // False would write the day colour, so the night colour still standing shows that slot 3 was
    // skipped.
    change.SetEmissions(false);
    EXPECT_EQ(shared->GetColor("_EmissionColor"), change.colorNight);
    MaterialPropertyBlock block;
    change.sharedMaterial = false;
    change.materialIndex = 0;
    // Given a block, the colour goes to the renderer's property block for slot 0.
    change.SetEmissions(false, &block);
    EXPECT_EQ(r->PropertyBlockFor(0)->GetColor("_EmissionColor"), change.colorDay);
    Runtime::Reset();
}

} // namespace
