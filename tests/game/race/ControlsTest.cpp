/*
 * Feeds wheel calls, keys and mouse positions into the race controls and checks what arrives at
 * the wheel, the buttons, MnInput and the car. The wheel tests call its handlers directly, while
 * the axis and slide tests go through Input and need frames before the fed state takes effect. The
 * slide fixture builds on the common one and puts a SwerveHelper below a car, where a finger's
 * sideways distance becomes steering and its touch becomes gas.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/MnTime.h"
#include "game/race/MnInput.h"
#include "game/race/RacingBody.h"
#include "game/race/SwerveHelper.h"
#include "game/race/UIAxisBinding.h"
#include "game/race/UIWheel.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class ControlsTest : public RoadvexTest::EngineTest {
protected:
    MnInput* input = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Race");
        go->AddComponent<MnTime>();
        input = go->AddComponent<MnInput>();
        input->inputType = InputType::other;
    }
    UIWheel* Wheel() {
        auto* go = GameObject::Create("Wheel");
        auto* w = go->AddComponent<UIWheel>();
        w->pivot = go->transform();
        return w;
    }
};

TEST_F(ControlsTest, TheWheelMapsOneFullTurnEachWayOntoOneToMinusOne) {
    UIWheel* w = Wheel();
    int fired = 0;
    w->trigger.AddListener([&] { ++fired; });
    // The angle is the value times -360, so turning the wheel to the right, a positive value,
    // means a negative angle.
    for (auto [v, a] : {std::pair{1.0f, -360.0f}, {0.0f, 0.0f}, {-1.0f, 360.0f}}) {
        w->SetValue(v);
        EXPECT_FLOAT_EQ(w->angle, a);
    }
    w->ApplyAngle(90);
    EXPECT_FLOAT_EQ(w->value, -0.25f) << "a quarter turn counter-clockwise";
    // The three SetValue calls and the one ApplyAngle call fire the trigger once each, so
    // listeners hear of changes made either way.
    EXPECT_EQ(fired, 4);
}

TEST_F(ControlsTest, ADragAcrossTheLineBelowThePivotTakesTheShortWayRound) {
    UIWheel* w = Wheel();
    w->OnDragStart();
    // Set after OnDragStart, so the drag is measured round the origin whatever that call stored.
    w->pivotPos = Vector2(0, 0);
    w->OnDrag(Vector2(-1, -10));  // the first event only sets the reference
    EXPECT_EQ(w->angle, 0);
    w->OnDrag(Vector2(1, -10));
    // Both points lie atan(0.1) = 5.71 degrees from the line straight down, one on each side. The
    // short way between them is 11.42 degrees; a raw difference of angles could give about -348.58
    // instead.
    EXPECT_NEAR(w->angle, 2 * std::atan(0.1f) * 57.29578f, 1e-3f);
    // Limited to the turn either way.
    for (int i = 0; i < 200; ++i) w->OnDrag(Vector2(std::sin(i * 0.3f) * 10, std::cos(i * 0.3f) * 10));
    // The loop circles the pivot about 9.5 times in one direction, far beyond the single turn
    // allowed, so these bounds hold only if the angle is limited.
    EXPECT_LE(w->angle, 360);
    EXPECT_GE(w->angle, -360);
}

TEST_F(ControlsTest, ALetGoWheelEasesHomeOnRealTimeAndEndsExactlyAtRest) {
    UIWheel* w = Wheel();
    w->isLerp = true;
    w->ApplyAngle(90);
    MnTime::SetPause(true, false);  // real time: it returns while paused too
    Seconds(0.25f);
    EXPECT_LT(w->angle, 90);
    EXPECT_GT(w->angle, 30);
    Seconds(3);
    // The comparison is exact: easing that merely gets closer would leave a small remainder, so
    // the wheel has to settle on 0 itself.
    EXPECT_EQ(w->angle, 0);
    EXPECT_EQ(w->value, 0);
    // A held wheel must not ease home, even though isLerp is still on.
    w->OnPress(true);
    w->ApplyAngle(45);
    Seconds(1);
    EXPECT_EQ(w->angle, 45) << "held, it stays";
}

TEST_F(ControlsTest, AnAxisPressesAndClicksTheButtonItSitsOn) {
    auto* go = GameObject::Create("Gas");
    auto* button = go->AddComponent<UI::Button>();
    auto* binding = go->AddComponent<UIAxisBinding>();
    binding->axisName = "Horizontal";
    binding->pressIf = UIAxisBinding::PressIf::Greater;
    std::vector<bool> presses;
    int clicks = 0;
    button->onPress.AddListener([&](bool down) { presses.push_back(down); });
    button->onClick.AddListener([&] { ++clicks; });
    Input::FeedKey(KeyCode::A, true);  // negative: never a press for Greater
    Frames(2);
    EXPECT_TRUE(presses.empty());
    Input::FeedKey(KeyCode::A, false);
    Input::FeedKey(KeyCode::D, true);
    Frames(2);
    // The key is down for two frames but gives a single press, so the binding reports the change
    // and not the held state.
    EXPECT_EQ(presses, std::vector<bool>{true});
    EXPECT_TRUE(button->isPointerDown());
    Input::FeedKey(KeyCode::D, false);
    Frames(2);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    // Letting go sends the release and also one click, as a pointer going down and up on the
    // button would.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OfTwoDepthBindingsOnOneAxisOnlyTheLastEnabledReacts) {
    auto make = [](const char* name, int& ranges) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);  // set up before it enters the stack
        auto* b = go->AddComponent<UIAxisBinding>();
        b->axisName = "Vertical";
        b->isDepth = true;
        b->action = UIAxisBinding::Action::Range;
        // The counter is taken by reference, so it must outlive the binding's updates; both
        // counters are locals of the test for that reason.
        b->onAxisUpdate.AddListener([&ranges] { ++ranges; });
        go->SetActive(true);
        return b;
    };
    int first = 0, second = 0;
    make("First", first);
    // Enabled after the first, so this one holds the axis and the first stays silent until it is
    // switched off.
    UIAxisBinding* last = make("Second", second);
    Input::FeedKey(KeyCode::W, true);
    Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_GT(second, 0);
    last->gameObject()->SetActive(false);
    int before = second;
    Frames(3);
    EXPECT_GT(first, 0) << "the axis goes back to the other";
    EXPECT_EQ(second, before);
}

class SwerveTest : public ControlsTest {
protected:
    SwerveHelper* swerve = nullptr;
    RacingBody* car = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        auto* carGo = GameObject::Create("Car");
        car = carGo->AddComponent<RacingBody>();
        swerve = GameObject::Create("Swerve", carGo->transform())->AddComponent<SwerveHelper>();
        // 50 px * 0.02 = 1, so the slide prepared below asks for exactly full steering.
        swerve->swerveSensitivity = 0.02f;
        Input::FeedMousePosition(Vector2(100, 100));
        Input::FeedMouseButton(0, true);
        // This frame lets the helper take (100, 100) as the start of the touch. Without it the
        // finger would seem to have landed at 150 and no slide would be measured.
        Frames(1);
        Input::FeedMousePosition(Vector2(150, 100));  // 50 px right of the touch
    }
};

TEST_F(SwerveTest, AHeldSlideSteersFullyAndLettingGoCentresAtOnce) {
    Frames(5);
    EXPECT_EQ(input->horizontal, 1);
    EXPECT_EQ(input->vertical, 1);
    EXPECT_EQ(car->gas, 1);
    EXPECT_NEAR(car->dir, 1, 1e-3f);
    // Letting go must clear the steering and the gas within the one frame that follows, with no
    // easing back.
    Input::FeedMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(input->horizontal, 0);
    EXPECT_EQ(car->dir, 0) << "straight in the same frame, not after roundUpTime";
    EXPECT_EQ(car->gas, 0);
}

TEST_F(SwerveTest, WithRegenerationTheDemandFadesAsTheReferenceCatchesUp) {
    // The reference point now moves towards the resting finger, so the distance between them, and
    // with it the steering, shrinks although the finger stays where it is.
    swerve->swerveRegenSensitivity = 0.1f;
    Frames(1);
    float first = input->horizontal;
    Frames(20);
    EXPECT_LT(input->horizontal, first);
    EXPECT_LT(input->horizontal, 0.2f);
}

TEST_F(SwerveTest, PermanentGasOutlastsTheFinger) {
    // Without the flag a lifted finger drops the gas to 0; with it, gas and vertical have to stay
    // at 1.
    swerve->permanentGas = true;
    Input::FeedMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(car->gas, 1);
    EXPECT_EQ(input->vertical, 1);
}

} // namespace
