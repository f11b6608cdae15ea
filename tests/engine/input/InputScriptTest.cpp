#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "../ui/UIFixture.h"

using namespace Engine;
using namespace Engine::UI;

using InputScripts = RoadvexTest::UITest;

TEST(InputScriptParse, ReadsEachKindOfLineInTimeOrder) {
    std::vector<InputScript::Line> lines;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("# taps\n\n2.5 drag Nitro 200 -80\n0.5 click Garage Button\n1 key Escape\n3 type ace@example.test\n",
                                   "t.txt", lines, error))
        << error;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, InputScript::Kind::Click);
    EXPECT_EQ(lines[0].name, "Garage Button");  // names may hold blanks
    EXPECT_EQ(lines[0].lineNo, 4);
    EXPECT_EQ(lines[1].key, KeyCode::Escape);
    EXPECT_EQ(lines[2].kind, InputScript::Kind::Drag);
    EXPECT_EQ(lines[2].name, "Nitro");
    EXPECT_EQ(lines[2].delta, Vector2(200, -80));
    EXPECT_DOUBLE_EQ(lines[2].time, 2.5);
    EXPECT_EQ(lines[3].kind, InputScript::Kind::Type);
    EXPECT_EQ(lines[3].name, "ace@example.test");
}

TEST(InputScriptParse, ABadLineNamesItsFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 click A\nsoon click B\n", "s.txt:2: 'soon' is not a time in seconds"},
        {"-1 click A\n", "s.txt:1: '-1' is not a time in seconds"},
        {"1e999 click A\n", "s.txt:1: '1e999' is not a time in seconds"},
        {"1\n", "s.txt:1: a time wants 'click', 'key', 'drag' or 'type' after it"},
        {"1 type\n", "s.txt:1: type wants a text"},
        {"1 click\n", "s.txt:1: click wants an object name"},
        {"1 key Shift\n", "s.txt:1: unknown key 'Shift'"},
        {"1 key A B\n", "s.txt:1: key wants one key name"},
        {"1 drag A 10\n", "s.txt:1: drag wants an object name and DX DY"},
        {"1 drag A x 10\n", "s.txt:1: drag wants DX DY as numbers"},
        {"\n\n1 tap A\n", "s.txt:3: unknown action 'tap'"},
    };
    for (auto& c : cases) {
        std::vector<InputScript::Line> lines;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", lines, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(InputScripts, ClicksAndKeysLandOnTheirFrame) {
    auto* go = Box("Go", canvasGo, {100, 50}, {100, 40});
    std::vector<float> clicks;
    go->AddComponent<Button>()->onClick.AddListener([&] { clicks.push_back(Time::unscaledTime()); });
    go->AddComponent<KeyBinding>();
    std::vector<InputScript::Line> lines;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("0.5 click Go\n1 key Escape\n", "s", lines, error));
    InputScript::Play(lines);
    Seconds(0.49f);
    EXPECT_TRUE(clicks.empty());
    Seconds(1.0f);
    ASSERT_EQ(clicks.size(), 2u);
    // The press lands on the frame that reaches 0.5 s and the release on the next one.
    EXPECT_NEAR(clicks[0], 0.5f + 1 / 60.0f, 1e-3f);
    EXPECT_NEAR(clicks[1], 1.0f, 1e-3f);
    EXPECT_EQ(InputScript::pending(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputScripts, DragMovesOverTenFramesWithYUp) {
    auto* go = Box("Knob", canvasGo, {0, 0}, {100, 100});
    auto* t = go->AddComponent<EventTrigger>();
    std::vector<Vector2> moves;
    int begins = 0, ends = 0;
    t->onBeginDrag.AddListener([&](auto&) { ++begins; });
    t->onDrag.AddListener([&](auto& e) { moves.push_back(e.position); });
    t->onEndDrag.AddListener([&](auto&) { ++ends; });
    InputScript::Play({{0, InputScript::Kind::Drag, "Knob", KeyCode::None, {200, 80}, 1}});
    Frames(5);
    EXPECT_FALSE(moves.empty());
    EXPECT_EQ(ends, 0);  // still held
    Frames(10);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), Vector2(640 + 200, 360 + 80));  // UI space is y up, as the script
}

TEST_F(InputScripts, ATapThatMissesItsObjectIsLoggedAndLandsOnWhatIsOnTop) {
    auto* under = Box("Under", canvasGo, {0, 0}, {100, 100});
    int underClicks = 0, coverClicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++underClicks; });
    auto* cover = Box("Cover", canvasGo, {0, 0}, {400, 400});
    cover->AddComponent<Button>()->onClick.AddListener([&] { ++coverClicks; });
    LogCapture log;
    InputScript::Play({{0, InputScript::Kind::Click, "Under", KeyCode::None, {}, 3},
                       {0, InputScript::Kind::Click, "Nobody", KeyCode::None, {}, 4}});
    Frames(3);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_TRUE(log.Contains("Input: line 3: a press on 'Under' does not reach it"));
    EXPECT_TRUE(log.Contains("Input: line 4: no active object 'Nobody'"));
}

namespace {
class Tapped : public Component {
    ROADVEX_TYPE(Tapped)
public:
    int taps = 0;
    void OnMouseUpAsButton() override { ++taps; }
};
} // namespace

TEST_F(InputScripts, AnObjectInTheWorldIsTappedThroughTheMainCamera) {
    auto* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    auto* car = GameObject::Create("Car");
    car->transform()->SetPosition({2, 1, 0});
    car->AddComponent<BoxCollider>();
    auto* tapped = car->AddComponent<Tapped>();
    Frames(1);
    InputScript::Play({{0, InputScript::Kind::Click, "Car", KeyCode::None, {}, 1}});
    Frames(3);
    EXPECT_EQ(tapped->taps, 1);
}
