/*
 * Checks how steering, throttle and button values reach the input state from keys, on-screen
 * controls and a tilt sensor. One object carries the clock, the input and the gyro, and the input
 * holds a reference to the gyro. The input type decides whether a frame overwrites the stored
 * values from hardware, replaces only the horizontal one with the smoothed tilt, or leaves them as
 * the setters wrote them. Tests therefore set the type first, feed a source, and run frames before
 * reading.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/MnTime.h"
#include "game/race/Gyro.h"
#include "game/race/InputCor.h"
#include "game/race/MnInput.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class InputStateTest : public RoadvexTest::EngineTest {
protected:
    MnInput* input = nullptr;
    Gyro* gyro = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Race");
        go->AddComponent<MnTime>();
        input = go->AddComponent<MnInput>();
        gyro = go->AddComponent<Gyro>();
        // Wired by hand; the tilt tests read their steering value through this reference.
        input->gyro = Ref<Gyro>(gyro);
    }
};

TEST_F(InputStateTest, HardwareReadsTheNamedAxesAndOverwritesOnScreenValues) {
    input->inputType = MnInput::InputTypeOf("Hardware");
    ASSERT_EQ(input->inputType, InputType::hardware);
    for (KeyCode k : {KeyCode::W, KeyCode::D, KeyCode::Space, KeyCode::LeftShift, KeyCode::LeftControl}) Input::FeedKey(k, true);
    Frames(1);
    // The frames that follow read the held D key and replace this -0.5 with 1.
    input->SetHorizontal(-0.5f);  // an on-screen control in the same step
    Frames(2);
    EXPECT_EQ(input->horizontal, 1.0f);
    EXPECT_EQ(input->vertical, 1.0f);
    EXPECT_EQ(input->jump, 1.0f);
    EXPECT_EQ(input->fires[1], 1.0f);
    EXPECT_EQ(input->fires[2], 0.0f);
    EXPECT_EQ(input->fires[3], 1.0f) << "nitro";
    // W is released first, so that S alone decides the axis.
    Input::FeedKey(KeyCode::W, false);
    Input::FeedKey(KeyCode::S, true);
    Frames(2);
    EXPECT_EQ(input->vertical, -1.0f);
}

TEST_F(InputStateTest, OnScreenSchemesIgnoreHardwareAndUseTheSetters) {
    for (const char* control : {"SteeringWheel", "Button"}) {
        SCOPED_TRACE(control);
        input->inputType = MnInput::InputTypeOf(control);
        ASSERT_EQ(input->inputType, InputType::other);
        // The held key would pull the horizontal value to -1 if hardware were still read. The
        // setters give 0.25 + 0.25 = 0.5, and three frames must not change that.
        Input::FeedKey(KeyCode::A, true);
        input->SetHorizontal(0.25f);
        input->AddHorizontal(0.25f);
        input->SetFire(3, 1);
        input->AddFire(7, 1);  // out of range: ignored
        Frames(3);
        EXPECT_EQ(input->horizontal, 0.5f);
        EXPECT_EQ(input->fires[3], 1.0f);
        Input::FeedKey(KeyCode::A, false);
        // Switching the object off and on runs the enable step again, which must wipe values left
        // by the previous scheme.
        input->gameObject()->SetActive(false);
        input->gameObject()->SetActive(true);
        EXPECT_EQ(input->horizontal, 0.0f) << "enabling clears the state";
        EXPECT_EQ(input->fires[3], 0.0f);
    }
}

TEST_F(InputStateTest, TiltSteersThroughTheGyroAndIsLimited) {
    input->inputType = InputType::gyro;
    gyro->sens = 2;
    ScriptedInput::Tilt({0.6f, 0, 0});
    Frames(3);
    float early = gyro->curAc.x;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f) << "smoothed, not at once";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(gyro->curAc.x, 1.0f) << "0.6 x 2 is limited to 1";
    // Smoothing works on the raw tilt and comes before sensitivity and limit: smtAc settles at
    // 0.6, while curAc shows 0.6 * 2 = 1.2 cut to 1.
    EXPECT_NEAR(gyro->smtAc.x, 0.6f, 1e-3f);
    EXPECT_FLOAT_EQ(input->horizontal, 1.0f);
    input->SetJump(1);
    Frames(2);
    EXPECT_EQ(input->jump, 1.0f) << "the other values stay as the controls set them";
}

TEST_F(InputStateTest, WhilePausedTheTiltOutputDoesNotMove) {
    input->inputType = InputType::gyro;
    ScriptedInput::Tilt({0.5f, 0, 0});
    Frames(3);
    // Taken while the smoothing is still under way, so an output that kept running in the pause
    // would drift from it at once.
    float before = gyro->curAc.x;
    MnTime::SetPause(true, false);
    ScriptedInput::Tilt({-0.5f, 0, 0});
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(gyro->curAc.x, before);
    MnTime::SetPause(false, false);
    Seconds(1.0f);
    EXPECT_NEAR(gyro->curAc.x, -0.5f, 1e-3f);
}

TEST_F(InputStateTest, CalibrationTakesTheReadingAsZero) {
    ScriptedInput::Tilt({0.3f, 0.2f, -0.9f});
    Frames(1);
    // The argument forces calibration. Without it, and with auto-calibration off, the zero point
    // stays where it was.
    gyro->ResetAxes(false);
    EXPECT_EQ(gyro->zeroAc, Vector3(0, 0, 0)) << "no auto-calibration, no force";
    gyro->ResetAxes(true);
    EXPECT_EQ(gyro->zeroAc, Vector3(0.3f, 0.2f, -0.9f));
    Seconds(1.0f);
    // The tilt has not changed since calibration, so reading minus zero point is 0 and the
    // steering is centred.
    EXPECT_NEAR(gyro->curAc.x, 0.0f, 1e-4f);
    gyro->SetEnabled(false);
    EXPECT_EQ(gyro->curAc, Vector3(0, 0, 0));
}

TEST_F(InputStateTest, PedalsSendGasOrMinusOneWhileBraking) {
    input->inputType = InputType::other;
    // The pedals write into the input within the call, so no frame has to run between setting and
    // reading.
    auto* pedals = input->gameObject()->AddComponent<InputCor>();
    pedals->SetGas(0.7f);
    EXPECT_FLOAT_EQ(input->vertical, 0.7f);
    pedals->SetBrake(1);
    EXPECT_EQ(input->vertical, -1.0f);
    // Releasing the brake brings back 0.7 without a new SetGas, so the gas value has to be
    // remembered while the brake hides it.
    pedals->SetBrake(0);
    EXPECT_FLOAT_EQ(input->vertical, 0.7f);
}

} // namespace
