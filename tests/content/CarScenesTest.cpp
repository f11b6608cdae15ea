/*
 * Drives the car in two scenes, CarTest and CarDrive, for counted frames and holds its motion to
 * worked-out figures. The scripted round is judged by its log lines alone. The other two tests
 * find the car in the loaded scene and read its velocity and position between runs of frames, so
 * each reading belongs to an exact frame count and moving a Frames call changes what is measured.
 */
#include <string>

#include "engine/physics/Rigidbody.h"

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/MnTime.h"
#include "game/race/MnInput.h"
#include "game/race/RacingBody.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;

namespace {

class CarScenesTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterAll();
    }
};

TEST_F(CarScenesTest, TheScriptedRoundShiftsAndCoastsAtTheWorkedOutTimes) {
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene("CarTest"));
    // Has to run past t=16.00, the last moment looked for below.
    Frames(1000);
    for (const char* line : {"CarTest shift 0->1 t=0.32 vz=4.40", "CarTest shift 1->2 t=1.04 vz=7.24", "CarTest shift 2->3 t=2.50 vz=10.23",
                             "CarTest t=8.00 vz=11.96", "CarTest t=10.00 vz=14.68", "CarTest shift 3->2 t=12.10",
                             "CarTest shift 2->1 t=12.22", "CarTest shift 1->0 t=12.42", "CarTest t=16.00 vz=0.73 vx=0.00 gear=0 pause=0.30"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(CarScenesTest, CarDriveAnswersTheKeysThroughItsOnScreenControls) {
    ASSERT_TRUE(SceneManager::LoadScene("CarDrive"));
    Frames(2);
    auto* car = FindObjectOfType<Game::RacingBody>();
    ASSERT_TRUE(car);
    ScriptedInput::HoldKey(KeyCode::W, 120);
    ScriptedInput::HoldKey(KeyCode::A, 30, 60);
    Frames(80);
    EXPECT_LT(Game::MnInput::ins()->horizontal, 0) << "the wheel turned left";
    Frames(60);
    // Read 140 frames after the keys were queued, so the steering has had time to move the car
    // sideways.
    EXPECT_GT(car->velocity.z, 3);
    EXPECT_LT(car->transform()->position().x, -1.75f) << "and the car went left";
    ScriptedInput::HoldKey(KeyCode::S, 60);
    // Taken before the braking frames. The check above put it over 3, so halving is a real drop:
    // from 8 the car must fall below 4.
    float before = car->velocity.z;
    Frames(60);
    EXPECT_LT(car->velocity.z, before * 0.5f) << "S brakes";
}

TEST_F(CarScenesTest, APausedCarStandsStillAndDrivesOnAfterwards) {
    ASSERT_TRUE(SceneManager::LoadScene("CarTest"));
    Frames(200);
    auto* car = FindObjectOfType<Game::RacingBody>();
    ASSERT_TRUE(car);
    float speed = car->velocity.z;
    Game::MnTime::SetPause(true, false);
    Frames(2);
    // Sampled two frames after the pause call, so what the car still moves while the pause takes
    // hold is not counted.
    Vector3 at = car->transform()->position();
    Frames(60);
    EXPECT_TRUE(car->transform()->position() == at) << "the frame binds the model to the pause";
    EXPECT_FALSE(car->enabled());
    Game::MnTime::SetPause(false, false);
    Frames(1);
    // The 0.5 leaves room for the one frame driven since the pause ended.
    EXPECT_NEAR(car->velocity.z, speed, 0.5f) << "on at the speed it was paused at";
    Frames(30);
    EXPECT_GT(car->transform()->position().z, at.z + 3);
}

} // namespace
