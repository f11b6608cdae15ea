/*
 * Checks how the grid turns a child count into rows, columns and cell sizes, and how animation
 * presets are timed, hidden, moved and read from JSON. Grid and Presets are two aliases of the
 * same fixture, so both suites start from the same canvas. Grid tests call the layout calculation
 * directly or run a whole layout pass, then read the results back from the component. Preset tests
 * start a motion and advance the clock, comparing values at chosen moments.
 */
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "FrameworkFixture.h"
#include "utilities/ui/AnimationExtensions.h"
#include "utilities/ui/AnimationPlay.h"
#include "utilities/ui/UIGridBase.h"

using namespace Engine;
using namespace Utilities::UI;
using RoadvexTest::FadePreset;

using Grid = RoadvexTest::FrameworkTest;

// The expected sizes start from the square root of the count, rounded up. Uniform uses it both
// ways: 5 gives 3 by 3. Width uses it for the columns and divides for the rows: 10 gives 4 columns
// and 10 / 4 rounded up, 3 rows. Height swaps the two, giving 4 rows and 3 columns.
TEST_F(Grid, RowsAndColumnsByFitType) {
    struct Case { int n; FitType fit; int rows, columns; };
    for (Case c : {Case{5, FitType::Uniform, 3, 3}, Case{5, FitType::Width, 2, 3}, Case{5, FitType::Height, 3, 2},
                   Case{4, FitType::Uniform, 2, 2}, Case{7, FitType::Width, 3, 3}, Case{10, FitType::Width, 3, 4},
                   Case{10, FitType::Height, 4, 3}, Case{10, FitType::Uniform, 4, 4}}) {
        auto* go = GameObject::Create("Grid", canvasGo->transform());
        Engine::UI::RectOf(go)->sizeDelta = {400, 400};
        auto* g = go->AddComponent<UIGrid>();
        g->fitType = c.fit;
        for (int i = 0; i < c.n; ++i) Engine::UI::RectOf(GameObject::Create("c", go->transform()));
        g->CalculateLayoutInputHorizontal();
        EXPECT_EQ(g->rows, c.rows) << c.n << " " << static_cast<int>(c.fit);
        EXPECT_EQ(g->columns, c.columns) << c.n << " " << static_cast<int>(c.fit);
        // Removed at once rather than at the end of a frame, so no grid from an earlier case is
        // left under the canvas.
        Object::DestroyImmediate(go);
    }
}

TEST_F(Grid, FitComputesCellsAndPlacesRowByRow) {
    auto* go = GameObject::Create("Grid", canvasGo->transform());
    Engine::UI::RectOf(go)->sizeDelta = {310, 210};
    auto* g = go->AddComponent<UIGrid>();
    g->spacing = {10, 10};
    g->padding.left = 0;
    for (int i = 0; i < 4; ++i) Engine::UI::RectOf(GameObject::Create("c" + std::to_string(i), go->transform()));
    // An inactive child still counts for the grid size but is not placed.
    GameObject::Create("off", go->transform())->SetActive(false);
    Engine::UI::UISystem::LayoutAll();
    // Four active children and one inactive make five, whose rounded-up root is 3. Counting just
    // the active ones would give 2.
    EXPECT_EQ(g->rows, 3);
    // Three cells have two gaps of 10 between them, so 20 comes off each side before dividing:
    // about 96.67 by 63.33.
    EXPECT_EQ(g->cellSize, Vector2((310 - 20) / 3.0f, (210 - 20) / 3.0f));
    auto* c3 = go->transform()->GetChild(3)->gameObject()->GetComponent<Engine::UI::RectTransform>();
    Rect gr = go->GetComponent<Engine::UI::RectTransform>()->WorldRect(), r3 = c3->WorldRect();
    EXPECT_NEAR(r3.x - gr.x, 0, 1e-3);  // fourth child starts the second row
    // Y grows upwards, so the distance between top edges is one cell height plus one gap, about
    // 73.33.
    EXPECT_NEAR(gr.yMax() - r3.yMax(), g->cellSize.y + 10, 1e-3);
}

// With fixed columns the rows follow from the count, here 3 / 1 = 3, and the cell size set by hand
// survives because the fit flags stay off.
TEST_F(Grid, FixedKindsKeepFlagsClampAndEmptyGridDoesNothing) {
    auto* go = GameObject::Create("Grid", canvasGo->transform());
    Engine::UI::RectOf(go)->sizeDelta = {300, 300};
    auto* g = go->AddComponent<UIGrid>();
    g->CalculateLayoutInputHorizontal();  // no children: untouched
    EXPECT_EQ(g->rows, 0);
    EXPECT_FALSE(g->fitX);
    g->fitType = FitType::FixedColumns;
    g->columns = 0;  // clamped to 1 rather than divided by
    g->cellSize = {50, 20};
    for (int i = 0; i < 3; ++i) Engine::UI::RectOf(GameObject::Create("c", go->transform()));
    g->CalculateLayoutInputHorizontal();
    EXPECT_EQ(g->columns, 1);
    EXPECT_EQ(g->rows, 3);
    EXPECT_FALSE(g->fitX);
    EXPECT_EQ(g->cellSize, Vector2(50, 20));
}

using Presets = RoadvexTest::FrameworkTest;

// The fade begins after the call's 0.5 plus the preset's 0.5, at one second. At 1.5 seconds it is
// half done, so alpha is 0.5. The step's own delay does not push it back further: interval and
// fade start together, and the sequence lasts the longer of 0.5 and 1.
TEST_F(Presets, DelaysAddAndJoinedStepWaitsForItsInterval) {
    auto* go = GameObject::Create("P", canvasGo->transform());
    // Called for its effect, which is to give the object a rect transform; the result is not
    // needed.
    Engine::UI::RectOf(go);
    auto a = FadePreset(1);
    a->delay = 0.5f;
    a->animations[0].delay = 0.5f;  // an interval, and the fade joined to its start
    auto seq = AnimationExtensions::AnimationPlay(go->transform(), a.get(), nullptr, 0.5f);
    auto* g = go->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(g, nullptr);  // a fade gives the object a canvas group
    Seconds(0.9f);  // start delay 0.5 + 0.5
    EXPECT_NEAR(g->alpha, 0, 0.05f);
    Seconds(0.6f);
    EXPECT_NEAR(g->alpha, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(seq->Duration(), 1);
}

TEST_F(Presets, HideRunsALoopingPresetOnceThenDeactivates) {
    auto* go = GameObject::Create("P", canvasGo->transform());
    Engine::UI::RectOf(go);
    auto a = FadePreset(0.3f, 0, 1);
    a->loop = true;
    // Together with loop this would repeat without end, so the action would not be reached if Hide
    // honoured it.
    a->loopCount = -1;
    int done = 0;
    // The sum tells the outcomes apart: 1 means one call on an inactive object, 2 a second call,
    // and 100 a call made while the object was still active.
    AnimationExtensions::Hide(go->transform(), a.get(), [&] { done += go->activeSelf() ? 100 : 1; });
    Seconds(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(done, 1);  // deactivated before the action runs
}

// The element recorded x = 100 when it was added, so the later move to 300 does not count. The
// start is 100 - 50 = 50, and the end is measured from that start: 50 + 50 = 100.
TEST_F(Presets, RelativeMoveStartsFromRecordedPositionAndEmptyColourIsSkipped) {
    auto* go = GameObject::Create("E", canvasGo->transform());
    Engine::UI::RectOf(go)->anchoredPosition = {100, 0};
    auto* e = go->AddComponent<UIElement>();
    e->rectTransform->anchoredPosition = {300, 300};  // wherever it stands now
    auto a = std::make_shared<Animation>();
    a->unscaledTime = false;
    AnimationBase::Animation move;
    move.animationType = UIAnimationType::Move;
    move.relative = true;
    move.enableFrom = true;
    move.moveLocal = true;
    move.moveFrom = {-50, 0, 0};
    move.moveTo = {50, 0, 0};
    move.duration = 1;
    move.ease = Tween::Ease::Linear;
    AnimationBase::Animation color;
    color.animationType = UIAnimationType::Color;  // nothing to colour on this object
    a->animations = {move, color};
    // A step with no target yields a null tween, and a preset containing one must still play its
    // other steps.
    EXPECT_EQ(AnimationExtensions::HandleTween(go->transform(), color), nullptr);
    AnimationExtensions::AnimationPlay(go->transform(), a.get());
    // Checked before any frame has run: playing puts the object at its start value immediately.
    EXPECT_EQ(e->rectTransform->anchoredPosition, Vector2(50, 0));
    Seconds(1.1f);
    EXPECT_NEAR(e->rectTransform->anchoredPosition.x, 100, 1e-3);
}

// The second entry holds just an unknown member, which is ignored, and still becomes a step with
// default values.
TEST_F(Presets, PlayComponentRaisesOnceAndPresetsReadFromJson) {
    auto json = Json::parse(R"({"delay":0.1,"animations":[{"animationType":"Scale","scaleTo":[2,2,2],"duration":0.2,"ease":"Linear"},{"oops":1}]})");
    auto a = AnimationBase::FromJson(json);
    ASSERT_EQ(a->animations.size(), 2u);
    EXPECT_EQ(a->animations[0].animationType, UIAnimationType::Scale);
    EXPECT_EQ(a->animations[1].duration, 1);  // missing members keep defaults
    // Leaves the scale step alone, which ends at 0.1 + 0.2 = 0.3 seconds, well inside the second
    // waited below.
    a->animations.pop_back();
    int done = 0;
    auto* go = GameObject::Create("P", canvasGo->transform());
    Engine::UI::RectOf(go);
    auto* p = go->AddComponent<AnimationPlay>();
    // Preset and listener are attached after the component is added and still take effect, so
    // playback must not begin inside AddComponent.
    p->anim = a;
    p->onComplete.AddListener([&] { ++done; });
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
}
