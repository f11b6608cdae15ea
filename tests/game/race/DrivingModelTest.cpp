/*
 * Pins the arithmetic of the car's driving model: throttle, brake, gears, steering, nitro and
 * engine pitch, and the tuning that a body asset applies to it. Most tests skip the physics and
 * call the model's methods directly with a 0.02 s step, feeding the commanded velocity back as the
 * measured one. Within a step the order matters, because nitro computes the speed and acceleration
 * targets that driving uses in the following step. The tuning tests put a body asset under the
 * same car and vary the saved upgrades.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MnAssets.h"
#include "game/core/MnTime.h"
#include "game/race/AssetBody.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// Each row holds the lower and upper speed of a gear as fractions of maxSpeed, then the gear's
// share of the acceleration. Neighbouring ranges overlap, which leaves room for coasting after an
// upshift: with maxSpeed 12 the car enters gear 1 at 4.40 and coasts to about 4.26, still above
// that gear's floor of 3.6.
const std::vector<GearInfo> kGears = {{0, .35f, 1}, {.3f, .6f, .8f}, {.55f, .85f, .6f}, {.8f, 1.01f, .5f}};

class DrivingModelTest : public RoadvexTest::EngineTest {
protected:
    RacingBody* car = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // Without a present round the car switches itself off, so this hook has to be set before
        // the car is created and started.
        RaceHooks::ins().roundPresent = [] { return true; };
        RaceHooks::ins().isAction = [] { return true; };
        GameObject::Create("Clock")->AddComponent<MnTime>();
        car = GameObject::Create("Car")->AddComponent<RacingBody>();
        // -1 means that no gear is engaged yet; the start-up shift moves it to 0 once a table is
        // there.
        car->curGear = -1;
    }
    // A bare model on a 0.02 s step, the rigid body's velocity being the commanded one.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Vector3 current = car->velocity;
            car->Drive(0.02f, current);
            car->Steer(0.02f, current);
            car->NOS();
            car->EngineSound();
        }
    }
};

TEST_F(DrivingModelTest, FullThrottleFromRestShiftsWithAPauseOfFlatSpeedAfterEachShift) {
    // Set before the car starts, because the start-up shift turns the gear's fractions into speed
    // limits with maxSpeed.
    car->maxSpeed = 12;
    car->acceleration = 1.5f;
    car->SetGearInfos(kGears);
    Frames(1);  // start: the start-up shift into gear 0, its pause cleared
    ASSERT_EQ(car->curGear, 0);
    ASSERT_EQ(car->gearTime, 0);
    struct Shift { int step; int gear; float vz; };
    std::vector<Shift> shifts;
    int gear = car->curGear;
    for (int step = 1; step <= 600; ++step) {
        car->gas = 1;
        Step();
        if (car->curGear != gear) shifts.push_back({step, car->curGear, car->velocity.z});
        gear = car->curGear;
    }
    ASSERT_EQ(shifts.size(), 3u);
    // Gear 0 ends at 0.35 * 12 = 4.2. Step 1 adds nothing, as the targets are still 0; each later
    // step closes 0.02 * 1.5 = 3 % of the gap to 12. After 15 of them the speed is 12 * (1 -
    // 0.97^15) = 4.40, the first value above 4.2.
    EXPECT_EQ(shifts[0].step, 16);
    EXPECT_NEAR(shifts[0].vz, 4.40f, 0.01f);
    // Sixteen pause steps coast from 4.40 to 4.26. Gear 1 then closes 0.02 * 1.5 * 0.8 = 2.4 % of
    // the gap per step and needs 20 steps to pass 0.6 * 12 = 7.2, so 16 + 16 + 20 = 52. Gear 2
    // needs 16 + 57 more steps to pass 10.2, which gives 125.
    EXPECT_EQ(shifts[1].step, 52);
    EXPECT_NEAR(shifts[1].vz, 7.24f, 0.01f);
    EXPECT_EQ(shifts[2].step, 125);
    EXPECT_NEAR(shifts[2].vz, 10.23f, 0.01f);
    EXPECT_EQ(car->curGear, 3) << "top gear holds at any speed";
}

TEST_F(DrivingModelTest, AShiftPauseTakesSixteenPressedStepsAndWaitsWhileTheGasIsOff) {
    car->gearTime = 0.3f;  // no gear table: no shift restarts the pause
    car->velocity.z = 5;
    for (int i = 0; i < 5; ++i) {
        car->gas = 1;
        Step();
    }
    float left = car->gearTime;
    car->gas = 0;
    Step(20);
    EXPECT_EQ(car->gearTime, left) << "released gas freezes the pause";
    int pressed = 5;
    while (car->gearTime > 0) {
        car->gas = 1;
        Step();
        ++pressed;
    }
    // 0.3 / 0.02 is 15, but float subtraction leaves a tiny rest above zero, which the sixteenth
    // pressed step clears.
    EXPECT_EQ(pressed, 16);
}

TEST_F(DrivingModelTest, DriveRows) {
    // vz is the measured speed passed to Drive, previousZ the commanded speed already stored in
    // the car. They differ only in the last row, where the stored 7 has to survive and not the
    // measured 6.
    struct Row {
        const char* name;
        float gas, brake, gearTime, vz, previousZ;
        float wantZ;
        bool wantSkid;
    };
    // Per step the brake takes 0.06 of the speed and coasting 0.002. The row starting at 2.6 ends
    // at 2.444 without a squeal, so the 2.5 limit applies to the speed after braking.
    const Row rows[] = {
        {"throttle eases to the target", 1, 0, 0, 5, 5, 5 + (10 - 5) * 0.02f, false},
        {"throttle cut coasts at 0.1/s", 1, 0, 0.2f, 5, 5, 5 - 5 * 0.002f, false},
        {"brake eases to minSpeed and squeals", 0, 1, 0, 5, 5, 5 - 5 * 0.06f, true},
        {"no squeal at 2.5 or below", 0, 1, 0, 2.6f, 2.6f, 2.6f - 2.6f * 0.06f, false},
        {"brake stops within 1 of minSpeed", 0, 1, 0, 0.9f, 0.9f, 0.9f - 0.9f * 0.002f, false},
        {"a negative gas alone holds the speed", -1, 0, 0, 6, 7, 7, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The targets are written directly because NOS is not called here.
        car->speedFinal = 10;
        car->accFinal = 1;
        car->gas = r.gas;
        car->brake = r.brake;
        car->gearTime = r.gearTime;
        // Cleared for each row, so that the squeal of the brake row cannot carry over into the
        // next ones.
        car->skidBrake = false;
        car->velocity = Vector3(0, 0, r.previousZ);
        car->Drive(0.02f, Vector3(0, 0, r.vz));
        EXPECT_FLOAT_EQ(car->velocity.z, r.wantZ);
        EXPECT_EQ(car->skidBrake, r.wantSkid);
    }
}

TEST_F(DrivingModelTest, SteeringScalesWithForwardSpeedFromAThirdAtRestToFullFrom2_5) {
    car->steerSpeed = 3;
    car->dir = 1;
    // The factor is vz / 2.5 held between 0.33 and 1: speed 1 gives 0.4, while 0.5 would give 0.2
    // and is raised to 0.33.
    for (auto [vz, factor] : {std::pair{-1.0f, 0.33f}, {0.0f, 0.33f}, {0.5f, 0.33f}, {1.0f, 0.4f}, {2.5f, 1.0f}, {9.0f, 1.0f}}) {
        SCOPED_TRACE(vz);
        car->velocity = Vector3(0, 0, vz);
        car->Steer(0.02f, Vector3::zero());
        // The sideways speed starts at 0 and closes 0.08 of the way to factor * steerSpeed in one
        // step, for example 0.4 * 3 * 0.08 = 0.096. Steer is passed a zero vector, so the factor
        // must come from car->velocity.
        EXPECT_FLOAT_EQ(car->velocity.x, factor * 3 * 0.08f);
    }
}

TEST_F(DrivingModelTest, NitroRaisesTopSpeedByAQuarterAndAccelerationByHalf) {
    car->maxSpeed = 60;
    car->gearAcc = 2;
    car->nos = 1;
    car->NOS();
    EXPECT_FLOAT_EQ(car->speedFinal, 75);
    EXPECT_FLOAT_EQ(car->accFinal, 3);
    car->nos = 0;
    // The targets are computed afresh from maxSpeed and gearAcc, so letting go of nitro gives 60
    // again and repeated calls do not pile up.
    car->NOS();
    EXPECT_FLOAT_EQ(car->speedFinal, 60);
}

TEST_F(DrivingModelTest, TheFirstStepDrivesToTheZeroTargetsNitroHasNotSetYet) {
    car->SetGearInfos(kGears);
    Frames(1);
    car->gas = 1;
    Step();
    EXPECT_EQ(car->velocity.z, 0) << "speedFinal and accFinal are 0 before the first NOS";
    Step();
    EXPECT_GT(car->velocity.z, 0);
}

TEST_F(DrivingModelTest, GearTables) {
    LogCapture log;
    // No table yet: the gear box waits and says so once.
    Frames(1);
    car->GearBox();
    car->GearBox();
    EXPECT_EQ(log.Count("no gear table"), 1u);
    EXPECT_EQ(car->curGear, -1);
    // A table handed over after start runs the start-up shift now.
    car->SetGearInfos(kGears);
    EXPECT_EQ(car->curGear, 0);
    EXPECT_EQ(car->gearTime, 0);
    EXPECT_FLOAT_EQ(car->maxGearSpeed, 0.35f * car->maxSpeed);
    // A shorter table keeps the gear inside it, and no shift reads past its end.
    car->curGear = 3;
    car->SetGearInfos({{0, 0.5f, 1}, {0.4f, 1.01f, 0.6f}});
    // Gear 3 does not exist in a table of two rows, so the gear drops to the last index, 1. A
    // speed of 100 is far above that gear's limit and still must not shift to a row 2.
    EXPECT_EQ(car->curGear, 1);
    car->velocity.z = 100;
    car->GearBox();
    EXPECT_EQ(car->curGear, 1);
    // In gear 0 a speed below the gear's floor shifts nothing.
    car->curGear = 0;
    // The floor is raised by hand, since the table gives gear 0 a floor of 0 that a forward speed
    // cannot fall below.
    car->minGearSpeed = 1;
    car->velocity.z = 0.5f;
    car->GearBox();
    EXPECT_EQ(car->curGear, 0);
}

TEST_F(DrivingModelTest, AGearWhoseSpeedsMeetGivesTheBottomPitchNotNaN) {
    // Equal limits leave a range of 0, and the speed's place within it would be 0 / 0. pitchFinal
    // is eased from its own previous value, so a NaN would stay in it for good.
    car->minGearSpeed = car->maxGearSpeed = 4;
    car->velocity.z = 4;
    car->EngineSound();
    EXPECT_FLOAT_EQ(car->pitchEngine, 0.25f);
    EXPECT_FALSE(std::isnan(car->pitchFinal));
}

TEST_F(DrivingModelTest, EngineSoundRatesArePerStepWhateverTheStepLength) {
    car->gas = 1;
    car->EngineSound();
    // EngineSound takes no step length: each call moves the pitch by a fixed share, here a tenth.
    // Calling it at another rate changes how fast the sound reacts.
    EXPECT_FLOAT_EQ(car->pitchGas, 0.1f);
    car->gearTime = 0.1f;  // during a pause the pitch sinks towards a fifth of the gear pitch
    float before = car->pitchFinal;
    car->EngineSound();
    EXPECT_NEAR(car->pitchFinal, before + (car->pitchEngine * 0.2f - before) * 0.1f, 1e-6f);
}

TEST_F(DrivingModelTest, APauseFreezesTheBodyAndWithoutARoundTheCarNeverDrives) {
    auto* rigid = car->gameObject()->AddComponent<Rigidbody>();
    rigid->SetUseGravity(false);
    Frames(1);
    car->OnGamePause(true);
    EXPECT_FALSE(car->enabled());
    EXPECT_TRUE(rigid->isKinematic());
    car->OnGamePause(false);
    EXPECT_TRUE(car->enabled());
    EXPECT_FALSE(rigid->isKinematic());
    RaceHooks::ins().roundPresent = nullptr;
    // The same unpause call that enabled the car above must now leave it off, since the hook for
    // the round is gone.
    car->OnGamePause(false);
    EXPECT_FALSE(car->enabled()) << "the garage car stays off";
    auto* garage = GameObject::Create("Garage Car")->AddComponent<RacingBody>();
    Frames(1);
    EXPECT_FALSE(garage->enabled());
}

class BodyTuningTest : public DrivingModelTest {
protected:
    RoadvexTest::TempDataFolder dir;
    AssetBody* body = nullptr;
    void SetUp() override {
        DrivingModelTest::SetUp();
        car->maxSpeed = 40;
        car->acceleration = 2;
        car->steerSpeed = 10;
        // The body hangs under the car, and Set returns the driving model it tuned. A body with
        // none gets nullptr back.
        auto* go = GameObject::Create("Body", car->transform());
        body = go->AddComponent<AssetBody>();
        body->perfInfos = {{"Speed", 0.2f}, {"Acceleration", 0.1f}, {"Handling", 0}};
        body->gearInfos = kGears;
    }
    // Replaces the whole table of car saves with one entry. An empty optional stands for a save
    // that has no upgrades array at all, which differs from an array that is too short.
    void CurrentUpgrades(std::optional<std::vector<float>> upgrades) {
        auto save = std::make_shared<AssetCarSave>(uint8_t(0));
        save->upgrades = std::move(upgrades);
        auto table = std::make_shared<DB0>();
        table->assets = {save};
        MnAssets::ins()->carSaves = table;
    }
};

TEST_F(BodyTuningTest, FactorsAndUpgradesTuneFromTheEditorValuesEveryTime) {
    struct Row {
        const char* name;
        std::optional<std::vector<float>> upgrades;
        float speed, acc, steer;
    };
    // A value is base * (1 + factor + 0.1 * upgrade), with upgrades in the order of perfInfos.
    // Speed with upgrade 3 is 40 * (1 + 0.2 + 0.3) = 60 and steering with 5 is 10 * 1.5 = 15. An
    // absent entry counts as 0, so {1} gives 52 for speed and leaves the rest at the factors.
    const Row rows[] = {{"upgrades 3, 0, 5", std::vector<float>{3, 0, 5}, 60, 2.2f, 15},
                        {"no upgrades array", std::nullopt, 48, 2.2f, 10},
                        {"a short array", std::vector<float>{1}, 52, 2.2f, 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CurrentUpgrades(r.upgrades);
        // The second call must give the same numbers. Tuning the already tuned value would turn 60
        // into 90.
        for (int twice = 0; twice < 2; ++twice) {
            ASSERT_EQ(body->Set(), car);
            EXPECT_FLOAT_EQ(car->maxSpeed, r.speed);
            EXPECT_FLOAT_EQ(car->acceleration, r.acc);
            EXPECT_FLOAT_EQ(car->steerSpeed, r.steer);
        }
    }
    EXPECT_EQ(car->gearInfos.size(), kGears.size());
}

TEST_F(BodyTuningTest, AnotherPlayersCarGetsTheFactorsAlone) {
    CurrentUpgrades(std::vector<float>{3, 0, 5});
    // Once the hook disowns the car, its upgrades are dropped: speed is 40 * 1.2 = 48 instead of
    // 60, and steering stays at 10 instead of 15.
    RaceHooks::ins().isMine = [](const GameObject&) { return false; };
    body->Set();
    EXPECT_FLOAT_EQ(car->maxSpeed, 48);
    EXPECT_FLOAT_EQ(car->steerSpeed, 10);
}

TEST_F(BodyTuningTest, ADisplayCarWithoutADrivingModelIsLeftAsItIs) {
    LogCapture log;
    auto* display = GameObject::Create("Display")->AddComponent<AssetBody>();
    EXPECT_EQ(display->Set(), nullptr);
    EXPECT_TRUE(log.Contains("SetCar"));
    EXPECT_TRUE(log.Contains("nothing tuned"));
}

} // namespace
