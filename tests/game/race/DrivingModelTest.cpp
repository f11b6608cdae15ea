#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MnTime.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

const std::vector<GearInfo> kGears = {{0, .35f, 1}, {.3f, .6f, .8f}, {.55f, .85f, .6f}, {.8f, 1.01f, .5f}};

class DrivingModelTest : public RoadvexTest::EngineTest {
protected:
    RacingBody* car = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        RaceHooks::ins().roundPresent = [] { return true; };
        RaceHooks::ins().isAction = [] { return true; };
        GameObject::Create("Clock")->AddComponent<MnTime>();
        car = GameObject::Create("Car")->AddComponent<RacingBody>();
        car->curGear = -1;
    }
    // A bare model on a 0.02 s step, with the rigid body's velocity being the commanded one.
    void Step(int n = 1) {
        MnTime::fixedDeltaTime = 0.02f;
        for (int i = 0; i < n; ++i) {
            Vector3 current = car->velocity;
            car->Drive(0.02f, current);
            car->Steer(0.02f, current);
            car->NOS();
            car->EngineSound();
        }
    }
};

TEST_F(DrivingModelTest, FullThrottleFromRestShiftsAtTheWorkedOutSpeeds) {
    car->maxSpeed = 12;
    car->acceleration = 1.5f;
    car->SetGearInfos(kGears);
    car->curGear = -1;
    Frames(1);  // Start: the start-up shift into gear 0
    ASSERT_EQ(car->curGear, 0);
    ASSERT_EQ(car->gearTime, 0);
    struct Shift { int step; int gear; float vz; };
    std::vector<Shift> shifts;
    int gear = car->curGear;
    for (int step = 1; step <= 600; ++step) {
        car->gas = 1;
        car->nos = 0;
        Step();
        if (car->curGear != gear) shifts.push_back({step, car->curGear, car->velocity.z});
        gear = car->curGear;
    }
    ASSERT_EQ(shifts.size(), 3u);
    EXPECT_EQ(shifts[0].step, 16);
    EXPECT_NEAR(shifts[0].vz, 4.40f, 0.01f);
    EXPECT_NEAR(shifts[1].step * 0.02f, 1.04f, 0.05f);
    EXPECT_NEAR(shifts[1].vz, 7.24f, 0.01f);
    EXPECT_NEAR(shifts[2].step * 0.02f, 2.50f, 0.05f);
    EXPECT_NEAR(shifts[2].vz, 10.23f, 0.01f);
}

} // namespace
