/*
 * Feeds pointer, key and text events to widgets on a canvas and checks their values, their
 * callbacks and the order of those callbacks. Most tests call the event system directly, and the
 * effect is there when the call returns; one goes through Input, where frames carry the events
 * across. Pointer positions given to the event system are y down, with the screen centre at (640,
 * 360). Listeners write into local variables, so the expected lists also show what was not called.
 */
#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITweener.h"
#include "UIFixture.h"

using namespace Engine;
using namespace Engine::UI;

using Widgets = RoadvexTest::UITest;

TEST_F(Widgets, HitTestingFollowsSortingOrderAndRaycasters) {
    auto* back = Box("Back", canvasGo, {0, 0}, {400, 400});
    auto* topCanvas = MakeCanvas("Top", 5);
    // Front covers x 590 to 690 and Back 440 to 840, so x 500 can only hit Back.
    auto* front = Box("Front", topCanvas, {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::RaycastAt({640, 360}), front);
    EXPECT_EQ(EventSystem::RaycastAt({500, 360}), back);
    // A later sibling draws over an earlier one in the same canvas.
    auto* over = Box("Over", canvasGo, {-150, 0}, {50, 50});
    // Over is centred at 640 - 150 = 490 and lies inside Back, so both are under this point.
    EXPECT_EQ(EventSystem::RaycastAt({490, 360}), over);
    // Without its raycaster the top canvas takes no hits.
    Object::DestroyImmediate(topCanvas->GetComponent<GraphicRaycaster>());
    // Front is still there and still on top, but hits now pass it by.
    EXPECT_EQ(EventSystem::RaycastAt({640, 360}), back);
    // A group that does not block lets hits through; a non-target graphic never takes them.
    back->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Front has no raycaster, Back lets hits through and Over is elsewhere, so nothing is left;
    // the canvas itself is no target.
    EXPECT_EQ(EventSystem::RaycastAt({640, 360}), nullptr);
    over->GetComponent<UI::Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::RaycastAt({490, 360}), nullptr);
}

TEST_F(Widgets, UICameraSwitchedOffHidesItsCanvas) {
    auto* cam = GameObject::Create("UICam")->AddComponent<UICamera>();
    // The canvas follows this camera from here on, so switching the camera off hides the canvas
    // too.
    canvas->worldCamera = Ref<UICamera>(cam);
    auto* b = Box("B", canvasGo, {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::RaycastAt({640, 360}), b);
    cam->SetEnabled(false);
    // Hit testing sees the camera's state at once, while the draw list needs the next frame to
    // empty.
    EXPECT_EQ(EventSystem::RaycastAt({640, 360}), nullptr);
    Frames(1);
    EXPECT_TRUE(UISystem::LastDrawList().commands.empty());
}

TEST_F(Widgets, ButtonClicksWhileInteractableAndListenersCanBeReplaced) {
    auto* go = Box("Btn", canvasGo, {0, 0}, {100, 40});
    auto* b = go->AddComponent<Button>();
    std::vector<std::string> got;
    b->onClick.AddListener([&] { got.push_back("first"); });
    // Finds the object by name and clicks it, without a screen position.
    EXPECT_TRUE(EventSystem::ClickByName("Btn"));
    // Drops "first", so later clicks can add only "second".
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { got.push_back("second"); });
    Tap({640, 360});
    b->SetInteractable(false);
    Tap({640, 360});
    b->SetInteractable(true);
    // A second way to block clicks: the button itself is interactable again, but its group is not.
    go->AddComponent<CanvasGroup>()->interactable = false;
    Tap({640, 360});
    // Of the four clicks, only the one by name and the first tap got through.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    // Press somewhere, release elsewhere: no click.
    go->GetComponent<CanvasGroup>()->interactable = true;
    // The button works again here, so the missing click is due only to the release outside it.
    EventSystem::PointerDown({640, 360});
    EventSystem::PointerUp({10, 10});
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(Widgets, NoticesCarryPositionsDoubleClicksAndDrags) {
    auto* go = Box("Area", canvasGo, {0, 0}, {300, 300});
    auto* t = go->AddComponent<EventTrigger>();
    std::vector<std::string> got;
    Vector2 dragAt;
    t->onHover.AddListener([&](auto&) { got.push_back("hover"); });
    t->onPress.AddListener([&](auto&) { got.push_back("press"); });
    t->onSelect.AddListener([&] { got.push_back("select"); });
    t->onClick.AddListener([&](auto& e) { got.push_back("click" + std::to_string(e.clickCount)); });
    t->onDoubleClick.AddListener([&](auto&) { got.push_back("double"); });
    t->onBeginDrag.AddListener([&](auto&) { got.push_back("begin"); });
    // Only the position is kept, so drag steps do not show up in the list of names.
    t->onDrag.AddListener([&](auto& e) { dragAt = e.position; });
    t->onEndDrag.AddListener([&](auto&) { got.push_back("end"); });
    Tap({640, 360});
    // One pixel beside the first tap still counts as the second half of a double click.
    Tap({641, 360});
    // The second tap brings no new hover or select: the pointer never left and the object is
    // already selected. The double click comes after the second plain click, not instead of it.
    EXPECT_EQ(got, (std::vector<std::string>{"hover", "select", "press", "click1", "press", "click2", "double"}));
    got.clear();
    EventSystem::PointerDown({600, 360});
    EventSystem::PointerMove({650, 340});
    EventSystem::PointerUp({650, 340});
    // A press that turns into a drag ends without a click.
    EXPECT_EQ(got, (std::vector<std::string>{"press", "begin", "end"}));
    EXPECT_EQ(dragAt, Vector2(650, 720 - 340));  // UI space is y up
}

TEST_F(Widgets, ToggleSliderAndProgress) {
    auto* tg = Box("Tg", canvasGo, {-300, 0}, {40, 40});
    auto* check = Box("Check", tg, {0, 0}, {30, 30});
    auto* toggle = tg->AddComponent<Toggle>();
    // The toggle shows and hides this image to match its state.
    toggle->graphic = Ref<Graphic>(check->GetComponent<UI::Image>());
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(EventSystem::Click(tg));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->GetComponent<UI::Image>()->enabled());
    // The check mark must still follow, but the listener must not hear of it, so the list keeps
    // its single entry.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->GetComponent<UI::Image>()->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true}));

    auto* sg = Box("Slider", canvasGo, {0, 0}, {200, 20});
    auto* fill = Box("Fill", sg, {0, 0}, {0, 0});
    auto* slider = sg->AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(fill->GetComponent<RectTransform>());
    slider->minValue = 0;
    slider->maxValue = 10;
    // Outside the slider's range, so any other value proves that the listener ran.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    // The slider spans x 540 to 740, so 590 is 50 / 200 = 0.25 along, and 0.25 * 10 = 2.5.
    EventSystem::PointerDown({590, 360});  // a quarter of the way along
    EventSystem::PointerUp({590, 360});
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f);
    EXPECT_NEAR(last, 2.5f, 0.01f);
    // The fill is sized through its anchor, which is the share of the range and not the value.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->anchorMax.x, 0.25f, 0.01f);
    // Values beyond the range are clamped to maxValue.
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->wholeNumbers = true;
    // With whole numbers on, 3.4 is rounded to 3.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(Widgets, InputFieldTakesUtf8WithLimitMaskAndEndOfEdit) {
    auto* go = Box("Input", canvasGo, {0, 0}, {300, 40});
    auto* label = Box("Label", go, {0, 0}, {300, 40});
    auto* text = label->AddComponent<Text>();
    // The label covers the whole field; without this its image could take the pointer instead.
    label->GetComponent<UI::Image>()->raycastTarget = false;
    auto* field = go->AddComponent<InputField>();
    // The field writes what it should show into this text, which may differ from its real value.
    field->textComponent = Ref<TextGraphic>(text);
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    EventSystem::TextInput("ignored");  // not focused yet
    EXPECT_TRUE(EventSystem::Click(go));
    EXPECT_TRUE(field->isFocused());
    EventSystem::TextInput("Çağ");
    // Three code points are in already, so two more fit: "<" and "b". Counted in bytes, the first
    // three would have filled the limit of 5. The hex escape ends at "<", which is not a hex
    // digit.
    EventSystem::TextInput("\x01<b>x");  // control bytes dropped; the limit counts code points
    EXPECT_EQ(field->text(), "Çağ<b");
    EventSystem::KeyDown(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Çağ<");
    // Typed markup must show as characters, so the field's text may not be parsed as rich text.
    EXPECT_FALSE(text->richText());
    field->contentType = InputField::ContentType::Password;
    field->SetText("şifre");
    // One star for each code point: "şifre" has five, though six bytes.
    EXPECT_EQ(text->text(), "*****");
    // Return ends the edit and drops the focus. The listener gets the real text, not the stars.
    EventSystem::KeyDown(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"şifre"}));
    // Losing focus by a click elsewhere also ends the edit.
    EventSystem::Click(go);
    Box("Elsewhere", canvasGo, {400, 0}, {50, 50})->AddComponent<EventTrigger>()->onSelect.AddListener([] {});
    EventSystem::ClickByName("Elsewhere");
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Widgets, DropdownPicksAnOptionFromItsList) {
    auto* go = Box("Drop", canvasGo, {0, 100}, {200, 40});
    auto* cap = Box("Caption", go, {0, 0}, {200, 40})->AddComponent<Text>();
    auto* dd = go->AddComponent<Dropdown>();
    dd->captionText = Ref<TextGraphic>(cap);
    // The first option shows in the caption at once, without being picked.
    dd->AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(cap->text(), "Low");
    int changed = -1;
    dd->onValueChanged.AddListener([&](int v) { changed = v; });
    // A later sibling where the list opens: the list must still cover it and take the click.
    Box("Later", canvasGo, {0, 0}, {400, 100});
    EXPECT_TRUE(EventSystem::Click(go));
    ASSERT_TRUE(dd->IsExpanded());
    // List entries are named after their index and label, which lets the test click one by name.
    EXPECT_TRUE(EventSystem::ClickByName("Item 2: High"));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(cap->text(), "High");
    EXPECT_FALSE(dd->IsExpanded());
    // An index past the end is clamped to the last option, 2.
    dd->SetValue(7);
    EXPECT_EQ(dd->value(), 2);
    // Minus one means nothing chosen: empty caption and string value, and picking works again after.
    dd->SetValue(-1);
    EXPECT_EQ(dd->value(), -1);
    // Clearing the choice is a change too, so the listener hears -1.
    EXPECT_EQ(changed, -1);
    EXPECT_EQ(cap->text(), "");
    EXPECT_EQ(dd->stringValue(), "");
    dd->SetValue(0);
    EXPECT_EQ(cap->text(), "Low");
}

// Neither binding is given a key, and both answer Escape. The one added last wins while it is
// active; once B is inactive the key falls to A. Return is bound to neither and clicks nothing.
TEST_F(Widgets, KeyBindingClicksTheLastEnabledBinding) {
    auto* a = Box("A", canvasGo, {0, 0}, {10, 10});
    auto* b = Box("B", canvasGo, {50, 0}, {10, 10});
    std::vector<std::string> got;
    a->AddComponent<Button>()->onClick.AddListener([&] { got.push_back("A"); });
    b->AddComponent<Button>()->onClick.AddListener([&] { got.push_back("B"); });
    a->AddComponent<KeyBinding>();
    b->AddComponent<KeyBinding>();
    EventSystem::KeyDown(KeyCode::Escape);
    b->SetActive(false);
    EventSystem::KeyDown(KeyCode::Escape);
    EventSystem::KeyDown(KeyCode::Return);
    EXPECT_EQ(got, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Widgets, ScrollRectNormalisedPosition) {
    auto* view = Box("View", canvasGo, {0, 0}, {200, 100});
    auto* content = Box("Content", view, {0, 0}, {600, 100});
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
    // The content is 600 wide in a 200 view, so 400 is hidden. Centred, it hides 200 on each side,
    // which is 0.5.
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0.5f, 1e-4);
    sr->SetHorizontalNormalizedPosition(0);
    // Position 0 lines up the left edges of content and view.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->WorldRect().x, view->GetComponent<RectTransform>()->WorldRect().x, 1e-3);
    sr->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 1, 1e-4);
    // Dragging right shows more of the left side, and stops at the edge.
    EventSystem::PointerDown({640, 360});
    // The move of 400 px equals the whole hidden width, so it carries the view from 1 to 0.
    EventSystem::PointerMove({1040, 360});
    EventSystem::PointerUp({1040, 360});
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0, 1e-4);
}

TEST_F(Widgets, ScrollBarAndViewDriveEachOther) {
    auto* view = Box("View", canvasGo, {0, 0}, {200, 100});
    auto* content = Box("Content", view, {0, 0}, {200, 400});
    auto* barGo = Box("Bar", canvasGo, {120, 0}, {20, 100});
    auto* bar = barGo->AddComponent<Scrollbar>();
    bar->vertical = true;
    auto* sr = view->AddComponent<ScrollRect>();
    // Leaves only vertical scrolling, the direction the bar is for.
    sr->horizontal = false;
    sr->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
    sr->verticalScrollbar = Ref<Scrollbar>(bar);
    // The bar's size is worked out during a frame; the value changes below pass between bar and
    // view at once.
    Frames(1);
    EXPECT_NEAR(bar->size(), 0.25f, 1e-4);  // a quarter of the content shows
    // Changes one side and reads the other, first from bar to view and then from view to bar.
    // Neither may set off the other without end.
    bar->SetValue(0.25f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.25f, 1e-4);
    sr->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(bar->value(), 1, 1e-4);
    // Dragging the handle to the bar's middle scrolls the view to its middle.
    EventSystem::PointerDown({760, 330});
    EventSystem::PointerMove({760, 360});
    EventSystem::PointerUp({760, 360});
    // What counts is where the pointer ends, not how far it went. The handle is 25 px tall and has
    // 75 px of travel, so a move of 30 px alone would change the value by 0.4, to 0.6.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.5f, 1e-3);
}

TEST_F(Widgets, LocalizedTextFollowsLanguage) {
    // The table goes from language to key to text.
    Localization::LoadTable(Json::parse(R"({"English":{"Play":"Play"},"Turkish":{"Play":"Oyna"}})"));
    Localization::SetLanguage("English");
    auto* go = Box("L", canvasGo, {0, 0}, {100, 30});
    auto* t = go->AddComponent<Text>();
    go->AddComponent<LocalizedText>()->SetKey("Play");
    // Setting the key fills in the text at once, without a frame.
    EXPECT_EQ(t->text(), "Play");
    Localization::SetLanguage("Turkish");
    // Texts that already exist must be updated when the language changes, not just new ones.
    EXPECT_EQ(t->text(), "Oyna");
    // The language is static state, so it is put back for the tests that follow.
    Localization::SetLanguage("English");
}

TEST_F(Widgets, TweenerComponentsPlayBothWaysAndSnap) {
    auto* go = Box("T", canvasGo, {0, 0}, {10, 10});
    auto* ta = go->AddComponent<TweenAlpha>();
    ta->from = 0;
    ta->to = 1;
    ta->duration = 0.5f;
    int finished = 0;
    ta->onFinished.AddListener([&] { ++finished; });
    // Writes the from value to the image straight away, before anything plays.
    ta->ResetToBeginning();
    EXPECT_FLOAT_EQ(go->GetComponent<UI::Image>()->color.a, 0);
    ta->PlayForward();
    // Runs 0.1 s longer than the tween, so it surely reaches its end.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(go->GetComponent<UI::Image>()->color.a, 1);
    ta->PlayReverse();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(go->GetComponent<UI::Image>()->color.a, 0);
    // Reaching the end counts in both directions: once forward, once in reverse.
    EXPECT_EQ(finished, 2);
    auto* ts = go->AddComponent<TweenScale>();
    ts->to = {2, 2, 2};
    // Applies one point of the tween with no time passing: halfway from scale 1 to 2 is 1.5.
    ts->Sample(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
}

TEST_F(Widgets, PointerAndKeysArriveFromInput) {
    auto* go = Box("FromInput", canvasGo, {0, 0}, {100, 100});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    go->AddComponent<KeyBinding>();
    Frames(1);
    // Input's positions are from the bottom-left.
    Input::FeedMousePosition({640, 720 - 370});
    Input::FeedMouseButton(0, true);
    Frames(1);
    // Press and release get a frame each, so that both are seen as separate events.
    Input::FeedMouseButton(0, false);
    Frames(1);
    Input::FeedKey(KeyCode::Escape, true);
    Frames(1);
    Input::FeedKey(KeyCode::Escape, false);
    Frames(1);
    // One click from the mouse and one from Escape through the key binding.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ADragTellsTheObjectsItPassesOverAndOut) {
    auto* dragged = Box("Dragged", canvasGo, {-200, 0}, {80, 80});
    auto* slot = Box("Slot", canvasGo, {0, 0}, {100, 100});
    auto* other = Box("Other", canvasGo, {200, 0}, {100, 100});
    std::vector<std::string> got;
    auto* d = dragged->AddComponent<EventTrigger>();
    d->onDrag.AddListener([&](auto&) {});
    // The dragged object itself wants over/out too, but never hears them about itself.
    d->onDragOver.AddListener([&](auto&) { got.push_back("self over"); });
    for (auto* go : {slot, other}) {
        auto* t = go->AddComponent<EventTrigger>();
        // The name is copied into the listeners, because this variable ends with the loop pass
        // while they live on.
        std::string n = go->name();
        t->onDragOver.AddListener([&got, n](auto& e) { got.push_back(n + " over " + e.pointerDrag->name()); });
        t->onDragOut.AddListener([&got, n](auto&) { got.push_back(n + " out"); });
    }
    // Not a drag: moving over the slot without a press says nothing.
    EventSystem::PointerMove({640, 360});
    // The dragged box spans x 400 to 480, so both this press and the next move are still on it.
    EventSystem::PointerDown({440, 360});
    EventSystem::PointerMove({460, 360});
    EventSystem::PointerMove({640, 360});  // onto the slot (the dragged box stays where it is)
    EventSystem::PointerMove({645, 360});  // still over: no repeat
    EventSystem::PointerMove({840, 360});  // straight onto the other
    EventSystem::PointerUp({840, 360});    // dropped there
    // The release also sends an "out" to the object below, so every "over" is closed by an "out".
    // The move that stayed on the slot added nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"Slot over Dragged", "Slot out", "Other over Dragged", "Other out"}));
    // Objects under the dragged one are found through it.
    got.clear();
    RectOf(dragged)->anchoredPosition = {0, 0};
    dragged->transform()->SetAsLastSibling();  // on top of the slot
    // The dragged box now covers this point, so a plain hit test would find only the box itself.
    EventSystem::PointerDown({640, 360});
    EventSystem::PointerMove({650, 360});
    EventSystem::PointerUp({650, 360});
    // The slot is reported although it lies underneath, and "self over" never appears.
    EXPECT_EQ(got, (std::vector<std::string>{"Slot over Dragged", "Slot out"}));
}
