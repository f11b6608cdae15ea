// The cabin of the player's car in a real race (booted as `--autoplay` boots it, the car standing):
// its window presses fade the live main mix, and its wind is heard in the cockpit view only.
#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/RaceScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnMixer.h"
#include "game/core/Player.h"
#include "game/race/HelperCockpit.h"
#include "game/race/MnMainCam.h"
#include "game/race/VehicleWindows.h"
#include "support/EngineFixture.h"
#include "support/RaceTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class CabinInRace : public RoadvexTest::RaceTest {
protected:
    // Boots a long timed round with the car standing, up to the rig showing the saved view.
    static MnMainCam* BootToCockpit() {
        // The cache and the prefs are refreshed before the race is set up, so that it starts from
        // this test's own save and not from values held since an earlier test in the process.
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        Random::InitState(7);
        Content::Autoplay::Install(false, false);
        // The waits in the test add up to about 8 s, so a mission time of 120 keeps the round from
        // ending in the middle of a fade.
        const char* levels = R"({"career": [{"id": 0, "assetName": "L", "scene": "Highway", "dayTime": "Day", "missionInfo": {"missionTime": 120}}],
                                 "endless": {"id": 0, "assetName": "E", "missionInfo": {}}, "arena": {"id": 0, "missionInfo": {}}})";
        Content::StartRace({"HighwayDay", "Career", 0, Json::parse(levels)});
        // The 60 s limit turns a round that does not start into a null result instead of an
        // endless loop. The rig is looked up again after each step because it may appear late, and
        // it counts as ready once its points are set and the arena is in action.
        while (Time::unscaledTime() < 60) {
            if (!Runtime::Step()) break;
            auto* rig = MnMainCam::Find();
            if (rig && rig->pointsSet && MnArena::Find() && MnArena::Find()->isAction) return rig;
        }
        return nullptr;
    }
    static float Param(const char* name) { return MnMixer::Main()->GetFloat(name); }
};

TEST_F(CabinInRace, TheCockpitWindowsFadeTheLiveMainMixAndTheWindFollowsTheView) {
    MnMainCam* rig = BootToCockpit();
    ASSERT_TRUE(rig) << "the round never started";
    ASSERT_TRUE(MnMixer::Main()) << "a race runs under the scene's mixer manager";
    ASSERT_EQ(rig->curCam, 1) << "a fresh save shows the cockpit";
    GameObject* car = MnArena::Find()->myAvatar->gameObject();
    auto* windows = car->GetComponentInChildren<VehicleWindows>(true);
    auto* cockpit = car->GetComponentInChildren<HelperCockpit>(true);
    ASSERT_TRUE(windows && cockpit && cockpit->DriverGO);
    EXPECT_EQ(windows->mixerMain, MnMixer::Main());
    ASSERT_TRUE(windows->vehicleMixer);
    auto* wind = cockpit->DriverGO->GetComponent<AudioSource>();
    ASSERT_TRUE(wind);
    EXPECT_TRUE(wind->isPlaying());
    EXPECT_EQ(wind->outputAudioMixerGroup(), MnMixer::Group("wind"));

    // Taken before the first press. The end of the test compares against these readings, so
    // shutting the window must restore the levels the mixer had.
    const float closed[] = {Param("WindVolume"), Param("DaySoundIntVolume"), Param("RainIntVolume")};
    EXPECT_FLOAT_EQ(closed[0], windows->_windVolume);
    const float quiet = wind->outputAudioMixerGroup()->gain();
    windows->LeftWindow(false);
    // Halfway through a 2 s linear fade towards 5 the level is the mean of start and target: from
    // -20 it would be -7.5. The wide tolerance allows for a frame more or less.
    Seconds(1);
    EXPECT_NEAR(Param("WindVolume"), (closed[0] + 5) / 2, 0.5f) << "a linear fade over 2 s (give or take a frame)";
    // Brings the total to 2.2 s, past the end of the fade, so the final values can be checked
    // closely.
    Seconds(1.2f);
    EXPECT_NEAR(Param("WindVolume"), 5, 1e-3);
    EXPECT_NEAR(Param("DaySoundIntVolume"), 10, 1e-3);
    EXPECT_NEAR(Param("RainIntVolume"), 0, 1e-3);
    EXPECT_NEAR(windows->vehicleMixer->GetFloat("Interior_Parameter"), 6, 1e-3);
    EXPECT_GT(wind->outputAudioMixerGroup()->gain(), quiet * 10) << "the open window lets the wind in";

    Seconds(0.5f);
    // The same call first opens the window fully and then shuts it, depending on where it stands.
    // A press is ignored while the glass still moves, so the waits between the presses have to
    // outlast the movement.
    windows->LeftWindow(true);  // all the way open
    Seconds(2.6f);
    windows->LeftWindow(true);  // and shut
    Seconds(2.6f);
    EXPECT_NEAR(Param("WindVolume"), closed[0], 1e-3);
    EXPECT_NEAR(Param("DaySoundIntVolume"), closed[1], 1e-3);
    EXPECT_NEAR(Param("RainIntVolume"), closed[2], 1e-3);
    EXPECT_NEAR(windows->vehicleMixer->GetFloat("Interior_Parameter"), 0, 1e-3);

    rig->ChangeCam(2);  // from the top the cabin's wind is not heard
    // One frame has to pass before the wind source reflects the new view.
    Frames(1);
    EXPECT_FALSE(wind->isPlaying());
    rig->ChangeCam(1);
    Frames(1);
    EXPECT_TRUE(wind->isPlaying());
}

} // namespace
