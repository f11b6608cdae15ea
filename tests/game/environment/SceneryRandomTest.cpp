// A race's weather draws from the scenery's stream: the shared sequence (the traffic's) is the
// same whatever the weather did, and one seed still gives one weather.
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "tests/game/environment/EnvironmentFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class SceneryRandom : public RoadvexTest::EnvironmentTest {
protected:
    bool scenery = true;
    void Configure(TOD_WeatherManager& w) override { w.sceneryRandom = scenery; }
    // The shared stream's next draw after a seeded start and ten weather draws, and the weather.
    std::pair<int, std::string> Run() {
        Runtime::Reset();
        Random::InitState(11);
        Build(12, WeatherType::Random);
        Frames(2);
        std::string seen;
        for (int i = 0; i < 10; ++i) seen += weather->RandomWeather() + ";";
        return {Random::Range(0, 1 << 30), seen};
    }
};

TEST_F(SceneryRandom, TheWeatherLeavesTheSharedSequenceAloneAndRepeatsForOneSeed) {
    Random::InitState(11);
    int untouched = Random::Range(0, 1 << 30);
    auto first = Run(), again = Run();
    EXPECT_EQ(first.first, untouched);
    EXPECT_EQ(first.second, again.second) << "one seed, one weather";
    scenery = false;
    EXPECT_NE(Run().first, untouched) << "drawn from the shared stream the sequence moves on";
}

} // namespace
