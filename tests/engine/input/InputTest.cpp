#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class InputTest : public RoadvexTest::EngineTest {};

TEST_F(InputTest, AKeyFedBetweenFramesIsDownForExactlyOneFrameThenHeldThenUp) {
    Input::FeedKey(KeyCode::W, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "counts for the next frame";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::FeedKey(KeyCode::W, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, NamedAxesFromKeysAndGamepad) {
    struct Case { const char* axis; KeyCode key; float want; };
    for (Case c : {Case{"Horizontal", KeyCode::A, -1}, Case{"Horizontal", KeyCode::RightArrow, 1}, Case{"Vertical", KeyCode::W, 1},
                   Case{"Vertical", KeyCode::DownArrow, -1}, Case{"Jump", KeyCode::Space, 1}, Case{"Jump", KeyCode::S, 1},
                   Case{"Jump", KeyCode::DownArrow, 1}, Case{"Fire3", KeyCode::LeftShift, 1},
                   Case{"Fire1", KeyCode::Mouse0, 1}}) {
        SCOPED_TRACE(std::string(c.axis));
        ScriptedInput::TapKey(c.key);
        Frames(1);
        EXPECT_EQ(Input::GetAxis(c.axis), c.want);
        EXPECT_TRUE(Input::GetButtonDown(c.axis) || c.want < 0);
        Frames(1);
        EXPECT_EQ(Input::GetAxis(c.axis), 0.0f);
    }
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.3f);
    Input::FeedGamepadAxis(GamepadAxis::LeftY, -0.6f);  // stick up
    Input::FeedGamepadAxis(GamepadAxis::TriggerLeft, 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f) << "no dead zone";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.25f);
    Input::FeedKey(KeyCode::A, true);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f) << "a held key wins over the stick";
}

TEST_F(InputTest, UnknownAxisReadsZeroAndLogsOnce) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(log.Count("Steer"), 1u);
}

TEST_F(InputTest, MouseActsAsOneTouchAndRealTouchesTakeOver) {
    Input::FeedMousePosition({10, 20});
    Input::FeedMouseButton(0, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::FeedMousePosition({15, 20});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5.0f);
    Input::FeedMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::FeedTouch(3, {1, 1}, TouchPhase::Began);
    Input::FeedTouch(7, {2, 2}, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    Input::FeedTouch(3, {1, 1}, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TiltComesFromTheSensorOrFromSticksAndKeysOnADesktop) {
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    Input::FeedKey(KeyCode::D, true);
    Frames(1);
    EXPECT_EQ(Input::acceleration().x, 1.0f);
    Input::FeedGamepadAxis(GamepadAxis::RightX, -0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.4f);
    ScriptedInput::Tilt({0.6f, 0, -0.8f});
    Frames(1);
    EXPECT_EQ(Input::acceleration(), Vector3(0.6f, 0, -0.8f));
}

TEST_F(InputTest, BackKeyIsEscapeOrThePadsBackButton) {
    ScriptedInput::TapKey(KeyCode::Escape, 1);
    Frames(1);
    EXPECT_FALSE(Input::backKeyDown());
    Frames(1);
    EXPECT_TRUE(Input::backKeyDown());
    Input::FeedGamepadButton(GamepadButton::Back, true);
    Frames(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, AResetForgetsHeldKeys) {
    Input::FeedKey(KeyCode::W, true);
    Frames(1);
    Runtime::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Input::FeedKey(KeyCode::S, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S)) << "the frame hook is back after a reset";
}

} // namespace

#include "engine/input/InputEventSink.h"
#include "engine/window/Screen.h"

namespace {

TEST_F(InputTest, WindowEventsArriveThroughTheSink) {
    auto& sink = InputEventSink::Instance();
    sink.OnKey("Left", true, false);
    sink.OnKey("Left Shift", true, false);
    sink.OnKey("Unmapped", true, false);
    sink.OnControllerButton(0, static_cast<int>(GamepadButton::A), true);
    sink.OnPointerButton(2, true, 10, 0);  // SDL's right button
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Fire3"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 1.0f);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition().y, static_cast<float>(Screen::height())) << "origin bottom-left";
    sink.OnFocus(false);
    Frames(1);
    EXPECT_FALSE(Input::anyKey()) << "losing focus lets go of everything";
}

} // namespace
