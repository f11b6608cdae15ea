/*
 * Checks the components that hang on the time of day and the weather: a clock label, objects
 * toggled by day and night, a trigger zone that sets the weather, and callbacks raised for a given
 * weather. Each test builds the shared scene, sets its component up and then steps a frame or
 * calls the event check by hand. The first two tests need no weather manager and leave it out.
 */
#include <clocale>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/environment/TOD_EnableObjects.h"
#include "game/environment/TOD_TimeUI.h"
#include "game/environment/TOD_WeatherFunctions.h"
#include "tests/game/environment/EnvironmentFixture.h"
#include "utilities/core/DateTimeExtensions.h"

using namespace Engine;
using namespace Game;

namespace {

class WeatherHooksTest : public RoadvexTest::EnvironmentTest {};

TEST_F(WeatherHooksTest, TimeLabelUsesTheCulturePatternsAndLeavesTheLocale) {
    // Hour 19.5 is 19:30, the time expected in the label.
    Build(19.5f, WeatherType::Sunny, false);
    sky->Cycle.year = 2026, sky->Cycle.month = 7, sky->Cycle.day = 4;
    // Copied into a string, because a later setlocale call may overwrite the buffer it returned.
    std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    auto* go = GameObject::Create("Clock");
    auto* label = go->AddComponent<UI::Text>();
    auto* ui = go->AddComponent<TOD_TimeUI>();
    ui->txtTime.Reset(label);
    Frames(1);
    EXPECT_EQ(label->text(), "04.07.2026 19:30");
    ui->onlyTime = true;
    Frames(1);
    EXPECT_EQ(label->text(), "19:30");
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), localeBefore);
    std::tm t = sky->Cycle.DateTime();
    // This culture puts the month first, pads nothing and uses a 12-hour clock, so 19:30 becomes
    // 7:30 PM.
    EXPECT_EQ(Utilities::DateTimeExtensions::FormatShort(t, false, "en-US"), "7/4/2026 7:30 PM");
    LogCapture log;
    EXPECT_EQ(Utilities::DateTimeExtensions::FormatShort(t, false, "xx-XX"), "07/04/2026 19:30");
    // A second request for the same unknown culture, so the count of one below shows that the line
    // is not repeated.
    Utilities::DateTimeExtensions::FormatShort(t, true, "xx-XX");
    EXPECT_EQ(log.Count("unknown culture"), 1u);
}

TEST_F(WeatherHooksTest, DayAndNightSetsFromTagsTakeOnlyActiveObjects) {
    Build(13, WeatherType::Sunny, false);
    auto* sunny = GameObject::Create("Parasol");
    sunny->SetTag("DayOnly");
    auto* hidden = GameObject::Create("Hidden parasol");
    hidden->SetTag("DayOnly");
    hidden->SetActive(false);
    auto* neon = GameObject::Create("Neon");
    auto* host = GameObject::Create("Switch2");
    // Inactive until the tag and the night list are set, because the tagged objects are gathered
    // when the component wakes.
    host->SetActive(false);
    auto* objects = host->AddComponent<TOD_EnableObjects>();
    objects->enableAtDayObjectsTag = "DayOnly";
    objects->enableAtNightObjects.emplace_back(neon);
    host->SetActive(true);
    // Two objects carry the tag, but the inactive one is not taken.
    ASSERT_EQ(objects->enableAtDayObjects.size(), 1u);
    sky->Cycle.hour = 22;
    sky->Refresh();
    // Called directly, so the switch happens without stepping time.
    events->Check();
    EXPECT_FALSE(sunny->activeSelf());
    EXPECT_TRUE(neon->activeSelf());
    sky->Cycle.hour = 13;
    sky->Refresh();
    events->Check();
    EXPECT_TRUE(sunny->activeSelf());
    EXPECT_FALSE(neon->activeSelf());
    // Day has returned, yet this object stays off: it never joined the set.
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(WeatherHooksTest, ZoneFiresOnceAndWeatherFunctionsRaiseAtStart) {
    Build(13, WeatherType::Snowy);
    // Lets the start-up announcement go out before the listener below begins counting.
    Frames(1);
    auto* zoneGo = GameObject::Create("Zone");
    auto* zone = zoneGo->AddComponent<TOD_SetWeather>();
    zone->weather = WeatherType::Rainy;
    zone->randomChange = true;
    auto* car = GameObject::Create("Car");
    car->SetTag("Player");
    auto* collider = car->AddComponent<BoxCollider>();
    int changes = 0;
    events->onWeatherChange.AddListener([&](WeatherType, ParticleType) { ++changes; });
    zone->OnTriggerEnter(*collider);
    // Entering again raises no second change.
    zone->OnTriggerEnter(*collider);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(weather->IsRainy());
    EXPECT_TRUE(weather->randomWeatherChange);

    auto* fnGo = GameObject::Create("Functions");
    fnGo->SetActive(false);
    auto* fns = fnGo->AddComponent<TOD_WeatherFunctions>();
    fns->functions.resize(2);
    // Listing the same weather twice makes the callback run twice, hence the expected count of 2.
    fns->functions[0].weather = {WeatherType::Rainy, WeatherType::Rainy};
    fns->functions[1].weather = {WeatherType::Snowy};
    int rainy = 0, snowy = 0;
    fns->functions[0].onWeather.AddListener([&] { ++rainy; });
    fns->functions[1].onWeather.AddListener([&] { ++snowy; });
    fnGo->SetActive(true);
    // The weather turned rainy before this object existed, so the callbacks come from its own
    // start and not from a change event.
    Frames(1);
    EXPECT_EQ(rainy, 2);
    EXPECT_EQ(snowy, 0);
}

} // namespace
