/*
 * Exercises the tutorial overlays one module at a time, without a running tutorial. A module holds
 * the target, the placement and the effects, while the visible object belongs to the manager and
 * is shared by the modules of its kind; the screen module is the exception and loads its own
 * picture. Show(true, ...) places and reveals the overlay and Show(false, ...) undoes it. The
 * second argument asks for the target to be lifted above the others, and the third is the sorting
 * order used for that.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/EventSystem.h"
#include "TutorialFixture.h"
#include "utilities/tutorial/TutorialModuleArrow.h"
#include "utilities/tutorial/TutorialModuleScreen.h"
#include "utilities/tutorial/TutorialModuleTextBox.h"

using namespace Engine;
using namespace Utilities::Tutorial;

namespace {
class TutorialModules : public RoadvexTest::TutorialTest {
protected:
    UI::RectTransform* target = nullptr;
    // The base set-up has to come first, because it provides the canvas the target is placed
    // under. The manager is made without starting Intro, so no step touches the overlays. The
    // 200x100 size is the source of the 100 and 50 in the expected offsets below.
    void SetUp() override {
        TutorialTest::SetUp();
        MakeManager({{"Intro"}}, "Intro", false);
        auto* go = GameObject::Create("Target", canvasGo->transform());
        target = UI::RectOf(go);
        target->anchoredPosition = {100, 50};
        target->sizeDelta = {200, 100};
        go->AddComponent<UI::Image>();
    }
    // Builds a module by hand with the two things it needs before Show: a target and a canvas. It
    // is returned by value, so a test can change its fields freely without affecting other
    // modules.
    template <class M>
    M Module(PlacementType placement = PlacementType::Center) {
        M m;
        m.target = Ref<UI::RectTransform>(target);
        m.placementType = placement;
        m.SetCanvas(canvasGo->GetComponent<UI::Canvas>());
        return m;
    }
    // The overlay's pivot relative to the target's, on screen.
    Vector2 Offset(GameObject* overlay) const {
        Vector3 a = UI::RectOf(overlay)->position(), b = target->position();
        return {a.x - b.x, a.y - b.y};
    }
};
} // namespace

TEST_F(TutorialModules, ArrowsSitBesideTheirTargetAndPointAtIt) {
    // A 60x60 arrow beside a 200x100 target; diagonals pull in by 2.5.
    struct Row { PlacementType placement; Vector2 offset; float turn; };
    // Straight placements add half of each size: Top is 100/2 + 60/2 = 80 and Left is 200/2 + 60/2
    // = 130. Diagonals divide the arrow by 2.5 instead of 2, giving 100 + 24 = 124 and 50 + 24 =
    // 74. The turns belong to an arrow drawn pointing up: below the target it needs none, above it
    // 180 degrees.
    std::vector<Row> rows = {
        {PlacementType::Top, {0, 80}, 180},          {PlacementType::Bottom, {0, -80}, 0},
        {PlacementType::Left, {-130, 0}, 270},       {PlacementType::Right, {130, 0}, 90},
        {PlacementType::TopLeft, {-124, 74}, 225},   {PlacementType::TopRight, {124, 74}, 135},
        {PlacementType::BottomLeft, {-124, -74}, 315}, {PlacementType::BottomRight, {124, -74}, 45},
    };
    for (auto& row : rows) {
        auto arrow = Module<TutorialModuleArrow>(row.placement);
        // The offset is added after the placement, so Top is expected at (0 + 3, 80 - 2) = (3,
        // 78).
        arrow.positionOffset = {3, -2};
        arrow.Show(true, false, -1);
        GameObject* go = manager->arrowInstance.Get();
        EXPECT_EQ(go->transform()->parent(), canvasGo->transform());
        EXPECT_NEAR(Offset(go).x, row.offset.x + 3, 0.01f) << int(row.placement);
        EXPECT_NEAR(Offset(go).y, row.offset.y - 2, 0.01f) << int(row.placement);
        float z = go->transform()->eulerAngles().z;
        // Brings a negative angle into the range of the table, for example -90 to 270, before
        // comparing.
        EXPECT_NEAR(std::fmod(z + 360, 360), row.turn, 0.05f) << int(row.placement);
        arrow.Show(false, false, -1);
        EXPECT_FALSE(go->activeSelf());
    }
    // Center adds no turn to the one placing it on the target reset; a manual place ignores the target.
    auto centre = Module<TutorialModuleArrow>(PlacementType::Center);
    centre.Show(true, false, -1);
    EXPECT_NEAR(Offset(manager->arrowInstance.Get()).magnitude(), 0, 0.01f);
    EXPECT_NEAR(manager->arrowInstance->transform()->eulerAngles().z, 0, 0.05f);
    auto manual = Module<TutorialModuleArrow>(PlacementType::Top);
    // Manual mode uses customPosition as the anchored position, so the check reads that instead of
    // the distance to the target.
    manual.positionMode = PositionMode::Manual;
    manual.customPosition = {-200, 10};
    manual.Show(true, false, -1);
    EXPECT_EQ(UI::RectOf(manager->arrowInstance.Get())->anchoredPosition, Vector2(-200, 10));
}

TEST_F(TutorialModules, FloatTargetsFollowThePlacement) {
    struct Row { PlacementType placement; Vector2 to; };
    // The overlay starts at (10, 20) and the default range is 50 on each axis involved: Top goes
    // to 20 + 50 = 70, Left to 10 - 50 = -40, and a diagonal moves on both axes. Center has no
    // side of its own and floats down like Bottom, to 20 - 50 = -30.
    std::vector<Row> rows = {
        {PlacementType::Center, {10, -30}}, {PlacementType::Top, {10, 70}},      {PlacementType::Bottom, {10, -30}},
        {PlacementType::Left, {-40, 20}},   {PlacementType::Right, {60, 20}},    {PlacementType::TopLeft, {-40, 70}},
        {PlacementType::TopRight, {60, 70}}, {PlacementType::BottomLeft, {-40, -30}}, {PlacementType::BottomRight, {60, -30}},
    };
    auto* go = GameObject::Create("Overlay", canvasGo->transform());
    UI::RectOf(go)->anchoredPosition = {10, 20};
    for (auto& row : rows) {
        auto m = Module<TutorialModuleArrow>(row.placement);
        EXPECT_EQ(m.GetFloatTarget(go->transform()), row.to) << int(row.placement);
    }
    // Playing it: a Center overlay floats down by the range and back, for ever.
    auto m = Module<TutorialModuleArrow>(PlacementType::Center);
    m.effect.floatEffect = true;
    m.effect.floatTime = 1;
    m.PlayAnimations(go->transform());
    // One floatTime covers one direction, so after a second the overlay is at its lowest point and
    // after another it is back at 20.
    Seconds(1);
    EXPECT_NEAR(UI::RectOf(go)->anchoredPosition.y, -30, 1.5f);
    Seconds(1);
    EXPECT_NEAR(UI::RectOf(go)->anchoredPosition.y, 20, 1.5f);
    // The float repeats without end, so it has to be stopped explicitly; afterwards the module no
    // longer holds a sequence.
    m.KillAnimations();
    EXPECT_FALSE(m.sequence);
}

TEST_F(TutorialModules, LiftingATargetTakesBackOnlyWhatItAdded) {
    // Without a canvas of its own: one is added for the step and removed with it.
    auto arrow = Module<TutorialModuleArrow>(PlacementType::Bottom);
    arrow.Show(true, true, 101);
    auto* lift = target->GetComponent<UI::Canvas>();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->overrideSorting);
    EXPECT_EQ(lift->sortingOrder, 101);
    EXPECT_NE(target->GetComponent<UI::GraphicRaycaster>(), nullptr);
    arrow.Show(false, true, -1);
    // No frame passes between hiding and this check, so the added components must be gone at once
    // and not at the end of the frame.
    EXPECT_EQ(target->GetComponent<UI::Canvas>(), nullptr);
    EXPECT_EQ(target->GetComponent<UI::GraphicRaycaster>(), nullptr);
    // With its own canvas and raycaster: both stay, and its sorting comes back.
    auto* own = target->gameObject()->AddComponent<UI::Canvas>();
    own->sortingOrder = 5;
    auto* ownRaycaster = target->gameObject()->AddComponent<UI::GraphicRaycaster>();
    auto highlight = Module<TutorialModuleHighlight>();
    highlight.Show(true, true, 101);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 101);
    // The -1 given when hiding is not applied as a sorting order: the canvas returns to the 5 it
    // had before the lift.
    highlight.Show(false, true, -1);
    EXPECT_EQ(target->GetComponent<UI::Canvas>(), own);
    EXPECT_EQ(target->GetComponent<UI::GraphicRaycaster>(), ownRaycaster);
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 5);
}

TEST_F(TutorialModules, ATextBoxIsMeasuredByWhatItsTextNeeds) {
    auto box = Module<TutorialModuleTextBox>(PlacementType::Bottom);
    box.text = "Claim your gift.";
    box.fontSize = 30;
    box.Show(true, true, 101);
    EXPECT_TRUE(box.forceSizeCheck);
    GameObject* go = manager->textBoxInstance.Get();
    auto* label = go->transform()->GetChild(0)->GetComponent<UI::Text>();
    EXPECT_EQ(label->text(), "Claim your gift.");
    EXPECT_FLOAT_EQ(label->fontSize, 30);
    float h = label->preferredHeight();
    // Without this check a label that measures nothing would still pass, as the expected offset
    // would then rest on the padding alone.
    ASSERT_GT(h, 0);
    // Below the target by half of each height, the box's being its text's + 50 (not its 120).
    EXPECT_NEAR(Offset(go).y, -50 - (h + 50) / 2, 0.01f);
    EXPECT_NEAR(box.GetPlacementOffset(UI::RectOf(go)).x, 0, 0.01f);
    // The offset is worked out from the current fields, so a new placement counts without another
    // Show. For a text 230 wide it would be 100 + (230 + 50) / 2 = 240.
    box.placementType = PlacementType::Right;
    EXPECT_NEAR(box.GetPlacementOffset(UI::RectOf(go)).x, 100 + (label->preferredWidth() + 50) / 2, 0.01f);
}

TEST_F(TutorialModules, EffectsFadePulseAndAFadeOutlivesTheKill) {
    auto* go = GameObject::Create("Overlay", canvasGo->transform());
    // A scale left over from an earlier pulse must not carry into the next showing, so the test
    // starts from 2 and expects 1 even when no effect is switched on.
    go->transform()->SetLocalScale({2, 2, 2});
    auto m = Module<TutorialModuleArrow>();
    m.PlayAnimations(go->transform());
    EXPECT_FALSE(m.sequence);  // no effect: no sequence, and the scale is back to 1
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    m.effect.fadeInEffect = true;
    m.effect.fadeInTime = 0.5f;
    m.effect.scaleEffect = true;
    m.effect.scaleTime = 0.5f;
    m.effect.scaleAmount = 0.8f;
    m.PlayAnimations(go->transform());
    auto* group = go->GetComponent<UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Seconds(0.1f);
    // The kill comes 0.1 s into a fade of 0.5 s. The fade is not part of the killed sequence, so
    // it still reaches 1; otherwise the overlay would stay almost transparent.
    m.KillAnimations();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 1);  // the fade ran on past the kill
    Vector3 scale = go->transform()->localScale();
    Seconds(0.3f);
    EXPECT_EQ(go->transform()->localScale(), scale);  // the pulse stopped with it
}

TEST_F(TutorialModules, MessagesShowTheirTextAndAnIconAtItsPlaceEachTime) {
    auto message = Module<TutorialModuleMessage>(PlacementType::Top);
    message.text = "Open the garage.";
    message.overrideIcon = true;
    message.icon = Assets::AssetReference("Icons/Gift");
    message.offset = {10, 5};
    message.overrideIconSize = true;
    message.iconSize = {24, 24};
    auto sprite = std::make_shared<UI::SpriteAtlas>("Icons");
    sprite->Add(std::make_shared<UI::Sprite>(UI::Sprite{"Gift"}));
    UI::Atlases::Register(sprite);
    Assets::Addressables::AddEntry({"Icons/Gift", "Sprite", "Icons/Gift"});
    GameObject* go = manager->GetMessage();
    auto* icon = UI::RectOf(go->transform()->GetChild(0)->gameObject());
    // The second round shows the same message object again. The icon's offset must be applied to
    // its original place: added to the place from the first round it would give (-40, 10) instead
    // of (-50, 5).
    for (int i = 0; i < 2; ++i) {
        message.Show(true, false, -1);
        EXPECT_EQ(go->transform()->GetChild(1)->GetComponent<UI::Text>()->text(), "Open the garage.");
        EXPECT_FALSE(go->activeSelf());  // until its icon arrives
        Frames(2);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(icon->anchoredPosition, Vector2(-50, 5)) << i;
        EXPECT_EQ(icon->sizeDelta, Vector2(24, 24));
        EXPECT_NE(icon->GetComponent<UI::Image>()->sprite, nullptr);
        message.Show(false, false, -1);
        EXPECT_FALSE(go->activeSelf());
    }
    // A translated text is shown as the localisation gives it for display.
    Localization::LoadTable(Json::parse(R"({"English": {"TutorialShalom": "\u05e9\u05dc\u05d5\u05dd"}})"));
    auto translated = Module<TutorialModuleMessage>(PlacementType::Top);
    translated.localization = true;
    translated.localizationText = "TutorialShalom";
    translated.Show(true, false, -1);
    std::string shown = go->transform()->GetChild(1)->GetComponent<UI::Text>()->text();
    EXPECT_EQ(shown, Localization::Get("TutorialShalom", true));
    // Without this second check the test would also pass if the display form were the same as the
    // plain text.
    EXPECT_NE(shown, Localization::Get("TutorialShalom"));
    translated.Show(false, false, -1);
    // Hidden before its icon came: it stays hidden.
    message.Show(true, false, -1);
    message.Show(false, false, -1);
    // Two frames were enough for the icon to arrive in the loop above, so a late arrival would
    // have shown the message again by now.
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(TutorialModules, AnInvisiblePictureStillCatchesTheTap) {
    SceneManager::RegisterPrefab({"Tutorial/Picture", [](GameObject& root) {
        UI::RectOf(&root)->Stretch();
        root.AddComponent<UI::Image>();
    }});
    Assets::Addressables::AddEntry({"Picture", "Prefab", "Tutorial/Picture"});
    auto screen = Module<TutorialModuleScreen>();
    screen.screenTemplate = Assets::AssetReference("Picture");
    int taps = 0;
    screen.Show(true, false, -1);
    // The action is set while the picture is still loading, so the module has to keep it until
    // there is an object to tap.
    screen.SetAction([&] { ++taps; });
    Frames(2);
    ASSERT_TRUE(screen.screen);
    GameObject* picture = screen.screen.Get();
    // A second reference, independent of the module's own. It shows at the end that the picture
    // itself was destroyed and not merely forgotten by the module.
    Ref<GameObject> held(picture);
    EXPECT_EQ(picture->transform()->parent(), canvasGo->transform());
    EXPECT_FLOAT_EQ(picture->GetComponent<UI::CanvasGroup>()->alpha, 0);
    // The order is 101 although Show was given -1, so the picture does not take its sorting from
    // that argument.
    EXPECT_EQ(picture->GetComponent<UI::Canvas>()->sortingOrder, 101);
    EXPECT_TRUE(UI::EventSystem::Click(picture));
    EXPECT_EQ(taps, 1);
    screen.Show(false, false, -1);
    Frames(1);
    EXPECT_FALSE(screen.screen);
    EXPECT_FALSE(held);
}
