/*
 * Checks the small relay components that turn engine notices into events: triggers, delays, pause
 * and life cycle, widgets and mouse. Listeners append to local lists or counters, and the expected
 * order or number is compared afterwards. Some tests call a relay's handler directly to isolate
 * its own rules, others let simulated frames, physics or the event system deliver the notice. The
 * listeners capture locals by reference, so the relays must not raise events once the test body
 * has ended.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ColliderCounter.h"
#include "game/core/DelegateDelay.h"
#include "game/core/DelegateMouse.h"
#include "game/core/DelegatePhysics.h"
#include "game/core/DelegateWidget.h"
#include "game/core/EventDelay.h"
#include "game/core/EventMouse.h"
#include "game/core/EventOnPause.h"
#include "game/core/EventPhysics.h"
#include "game/core/EventSingle.h"
#include "game/core/EventWidget.h"
#include "game/core/MnTime.h"
#include "../../engine/ui/UIFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Builds a box collider without a rigid body; a caller that needs a moving or physically tracked
// object adds one itself.
GameObject* Solid(const std::string& name, Vector3 pos, Vector3 size, bool trigger) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return go;
}

class Relays : public RoadvexTest::UITest {};

} // namespace

// The relays differ once exits outnumber entries. EventPhysics lets the count go negative and
// stays silent on an entry that does not bring it above zero: "--++" gives -1x, -2x, -1, 0.
// DelegatePhysics stops at zero, so the same visits give 0x, 0x, 1e, 2e.
TEST_F(Relays, TriggerCountsOfBothRelaysSideBySide) {
    // Each row: the visits in order (+ entry, - exit) and, after each, "count events" of
    // EventPhysics | DelegatePhysics. "e" is onEnter, "x" onExit.
    struct Row {
        const char* name;
        std::string visits;
        std::vector<std::string> event, delegate;
    } rows[] = {
        {"two cars in, two out", "++--", {"1e", "2e", "1", "0x"}, {"1e", "2e", "1", "0x"}},
        {"an exit first", "-+", {"-1x", "0"}, {"0x", "1e"}},
        {"two stray exits", "--++", {"-1x", "-2x", "-1", "0"}, {"0x", "0x", "1e", "2e"}},
    };
    auto* car = Solid("TrafficCar", {100, 0, 0}, {1, 1, 1}, false);
    auto* other = Solid("Checkpoint", {200, 0, 0}, {1, 1, 1}, false);
    auto& col = *car->GetComponent<BoxCollider>();
    auto& otherCol = *other->GetComponent<BoxCollider>();
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The zone has no collider of its own, so only the direct handler calls below can change
        // the counts.
        auto* zone = GameObject::Create("Zone");
        auto* ev = zone->AddComponent<EventPhysics>();
        auto* de = zone->AddComponent<DelegatePhysics>();
        for (TriggerRelay* r : std::initializer_list<TriggerRelay*>{ev, de}) r->otherName = "TrafficCar";
        std::string evLast, deLast;
        ev->onEnter.AddListener([&] { evLast = "e"; });
        ev->onExit.AddListener([&] { evLast = "x"; });
        de->onEnter.AddListener([&] { deLast = "e"; });
        de->onExit.AddListener([&] { deLast = "x"; });
        std::vector<std::string> gotEv, gotDe;
        for (char v : row.visits) {
            evLast.clear();
            deLast.clear();
            for (TriggerRelay* r : std::initializer_list<TriggerRelay*>{ev, de}) {
                if (v == '+') r->OnTriggerEnter(col);
                else r->OnTriggerExit(col);
                r->OnTriggerEnter(otherCol);  // neither its name nor its tag: ignored
            }
            // The letter was cleared before this visit, so a bare number means that the count
            // changed without an event.
            gotEv.push_back(std::to_string(ev->count) + evLast);
            gotDe.push_back(std::to_string(de->count) + deLast);
        }
        EXPECT_EQ(gotEv, row.event);
        EXPECT_EQ(gotDe, row.delegate);
        // Removes the relays, so the next row starts with new ones and a count of zero.
        Object::DestroyImmediate(zone);
    }
}

TEST_F(Relays, ACarDestroyedOrSwitchedOffInsideTheVolumeLeavesIt) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "collider off");
        // Clears the objects of the previous pass; a zone left over from it would overlap the new
        // car at the origin.
        Runtime::Reset();
        auto* zone = Solid("Zone", {0, 0, 0}, {10, 10, 10}, true);
        auto* ev = zone->AddComponent<EventPhysics>();
        auto* de = zone->AddComponent<DelegatePhysics>();
        auto* counter = zone->AddComponent<ColliderCounter>();
        ev->otherTag = de->otherTag = "Traffic";
        int exits = 0;
        ev->onExit.AddListener([&] { ++exits; });
        de->onExit.AddListener([&] { ++exits; });
        auto* car = Solid("Car", {0, 0, 0}, {1, 1, 2}, false);
        car->SetTag("Traffic");
        // The body has no gravity, so the car stays inside the volume until it is removed on
        // purpose.
        car->AddComponent<Rigidbody>()->SetUseGravity(false);
        Frames(3);
        ASSERT_EQ(ev->count, 1);
        ASSERT_EQ(de->count, 1);
        ASSERT_EQ(counter->colCount, 1);
        if (destroy) Object::Destroy(car);
        else car->GetComponent<BoxCollider>()->SetEnabled(false);
        Frames(2);
        EXPECT_EQ(ev->count, 0);
        EXPECT_EQ(de->count, 0);
        EXPECT_EQ(counter->colCount, 0);
        // Both relays share this counter, so two means one exit from each.
        EXPECT_EQ(exits, 2);
    }
}

TEST_F(Relays, EachDelayedCallFiresOnceAfterItsOwnDelay) {
    auto* go = GameObject::Create("Delay");
    auto* scaled = go->AddComponent<EventDelay>();
    scaled->isUnscaled = false;
    scaled->delayTime = 0.5f;
    // isUnscaled keeps its default here, and the checks at time scale 0 need that default to be
    // real time.
    auto* real = go->AddComponent<EventDelay>();
    real->delayTime = 0.5f;
    auto* list = go->AddComponent<DelegateDelay>();
    list->delayTime = 0.5f;
    std::vector<float> realAt, scaledAt, listAt;
    real->delayedCall.AddListener([&] { realAt.push_back(Time::unscaledTime()); });
    scaled->delayedCall.AddListener([&] { scaledAt.push_back(Time::unscaledTime()); });
    list->onCall.AddListener([&] { listAt.push_back(Time::unscaledTime()); });
    // The calls come at about 0, 0.1 and 0.2 seconds, each while earlier waits are still running.
    // They must fire at 0.5, 0.6 and 0.7, so a new call neither restarts nor replaces a pending
    // one.
    for (int i = 0; i < 3; ++i) {
        real->Call();
        list->Call();
        Seconds(0.1f);
    }
    Seconds(1.0f);
    ASSERT_EQ(realAt.size(), 3u);
    ASSERT_EQ(listAt.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The tolerance of 0.02 is a little over one frame of 1/60 second, because a wait can only
        // end on a frame.
        EXPECT_NEAR(realAt[i], 0.5f + 0.1f * i, 0.02f);
        EXPECT_NEAR(listAt[i], realAt[i], 1e-4f);
    }
    // At time scale 0 only the real-time waits fire.
    Time::SetTimeScale(0);
    real->Call();
    scaled->Call();
    Seconds(1.0f);
    EXPECT_EQ(realAt.size(), 4u);
    EXPECT_TRUE(scaledAt.empty());
    Time::SetTimeScale(1);
    // The scaled wait was held, not dropped, while time stood still. It needs 0.5 seconds of
    // running time, and 0.6 covers that with a margin.
    Seconds(0.6f);
    EXPECT_EQ(scaledAt.size(), 1u);
    // Hiding the object ends a pending wait without firing.
    real->Call();
    go->SetActive(false);
    go->SetActive(true);
    Seconds(1.0f);
    // Still the four from before: switching the object back on does not revive the wait.
    EXPECT_EQ(realAt.size(), 4u);
}

TEST_F(Relays, PauseAndLifeCycleRelays) {
    // Pausing before the relay exists shows that it reports a pause already in force; the expected
    // list places that notice between enable and start.
    MnTime::SetPause(true, false);
    std::vector<std::string> got;
    {
        // Holds back activation until the listeners are attached; otherwise awake and enable would
        // be raised with nobody listening.
        ActivationBatch batch;
        auto* go = GameObject::Create("Relay");
        auto* p = go->AddComponent<EventOnPause>();
        p->onPause.AddListener([&] { got.push_back("pause"); });
        p->onUnpause.AddListener([&] { got.push_back("unpause"); });
        auto* s = go->AddComponent<EventSingle>();
        for (auto [ev, name] : {std::pair{&s->onAwake, "awake"}, {&s->onEnable, "enable"}, {&s->onStart, "start"},
                                {&s->onDisable, "disable"}, {&s->onDestroy, "destroy"}})
            ev->AddListener([&got, n = name] { got.push_back(n); });
    }
    Frames(1);
    MnTime::SetPause(false, false);
    Object::DestroyImmediate(GameObject::Find("Relay"));
    MnTime::SetPause(true, false);  // no longer heard
    MnTime::SetPause(false, false);
    EXPECT_EQ(got, (std::vector<std::string>{"awake", "enable", "pause", "start", "unpause", "disable", "destroy"}));
}

// EventWidget::current belongs to the class, not to one widget, and marks the relay that is
// raising. While it is set, other EventWidgets drop their notices, but DelegateWidget does not
// take part in that guard.
TEST_F(Relays, AWidgetRelayIgnoresNoticesWhileAnyOfItsKindIsRaising) {
    auto* outer = Box("Outer", canvasGo, {-200, 0}, {100, 100});
    auto* inner = Box("Inner", canvasGo, {200, 0}, {100, 100});
    auto* a = outer->AddComponent<EventWidget>();
    auto* b = inner->AddComponent<EventWidget>();
    auto* d = inner->AddComponent<DelegateWidget>();
    std::vector<std::string> got;
    b->onClick.AddListener([&] { got.push_back("inner"); });
    d->onClick.AddListener([&] { got.push_back("delegate inner"); });
    a->onClick.AddListener([&] {
        got.push_back("outer");
        EXPECT_EQ(EventWidget::current, a);
        UI::EventSystem::Click(inner);  // its EventWidget is ignored; the DelegateWidget is another kind
    });
    UI::EventSystem::Click(outer);
    EXPECT_EQ(got, (std::vector<std::string>{"outer", "delegate inner"}));
    EXPECT_EQ(EventWidget::current, nullptr);
    // A throwing listener leaves `current` cleared, so the next click is heard.
    got.clear();
    a->onClick.RemoveAllListeners();
    a->onClick.AddListener([] { throw std::runtime_error("boom"); });
    // Calls the handler directly, so the exception reaches this check without passing through the
    // event system.
    EXPECT_THROW(a->OnPointerClick({}), std::runtime_error);
    EXPECT_EQ(EventWidget::current, nullptr);
    UI::EventSystem::Click(inner);
    EXPECT_EQ(got, (std::vector<std::string>{"inner", "delegate inner"}));
}

TEST_F(Relays, TheWidgetsColliderSwitchGatesAllButTheDrags) {
    auto* go = Box("W", canvasGo, {0, 0}, {100, 100});
    auto* w = go->AddComponent<EventWidget>();
    std::vector<std::string> got;
    w->onClick.AddListener([&] { got.push_back("click"); });
    w->onDoubleClick.AddListener([&] { got.push_back("double"); });
    w->onPress.AddListener([&] { got.push_back("press"); });
    w->onDragStart.AddListener([&] { got.push_back("start"); });
    w->onDrag.AddListener([&] { got.push_back("drag"); });
    w->onDragEnd.AddListener([&] { got.push_back("end"); });
    UI::PointerEventData twice;
    // A second click raises both events, the plain click first.
    twice.clickCount = 2;
    w->OnPointerClick(twice);
    EXPECT_EQ(got, (std::vector<std::string>{"click", "double"}));
    got.clear();
    // Off through the graphic's hit-test flag (no 3D collider): clicks and presses go unheard.
    go->GetComponent<UI::Image>()->raycastTarget = false;
    w->OnPointerClick({});
    w->OnPointerDown({});
    // The three drag notices still come through with the switch off, so a drag that is under way
    // can finish.
    w->OnBeginDrag({});
    w->OnDrag({});
    w->OnEndDrag({});
    EXPECT_EQ(got, (std::vector<std::string>{"start", "drag", "end"}));
    // A 3D collider decides over the graphic; with neither the widget counts as off.
    got.clear();
    // Turns the graphic back on, so the disabled box is the only thing left that can silence the
    // next click.
    go->GetComponent<UI::Image>()->raycastTarget = true;
    auto* box = go->AddComponent<BoxCollider>();
    box->SetEnabled(false);
    w->OnPointerClick({});
    Object::DestroyImmediate(box);
    Object::DestroyImmediate(go->GetComponent<UI::Image>());
    w->OnPointerClick({});
    EXPECT_TRUE(got.empty());
}

TEST_F(Relays, PointerNoticesForACollider) {
    auto* camGo = GameObject::Create("Camera");
    // The tag marks this as the main camera, through which pointer positions are matched to
    // colliders.
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    auto* target = Solid("Target", {0, 0, 0}, {2, 2, 2}, false);
    auto* ev = target->AddComponent<EventMouse>();
    auto* de = target->AddComponent<DelegateMouse>();
    std::vector<std::string> got;
    int overs = 0, drags = 0;
    auto log = [&](Event<>& e, const char* n) { e.AddListener([&got, n] { got.push_back(n); }); };
    log(ev->onMouseEnter, "enter");
    log(ev->onMouseDown, "down");
    log(ev->onMouseUp, "up");
    log(ev->onMouseUpAsButton, "button");
    log(ev->onMouseExit, "exit");
    ev->onMouseOver.AddListener([&] { ++overs; });
    ev->onMouseDrag.AddListener([&] { ++drags; });
    int delegateEvents = 0;
    for (auto* e : {&de->onMouseEnter, &de->onMouseDown, &de->onMouseUp, &de->onMouseUpAsButton, &de->onMouseExit})
        e->AddListener([&] { ++delegateEvents; });
    // Projecting the target's centre gives a pointer position that holds for whatever screen size
    // is in use.
    Vector3 c = cam->WorldToScreenPoint({0, 0, 0});
    Vector2 on(c.x, c.y), off(5, 5);
    // Moves the pointer, then sets the button, then runs one frame so both are handled together. A
    // button value of 1 presses, 0 releases and -1 leaves it as it was.
    auto at = [](Vector2 p, int button) {
        Input::FeedMousePosition(p);
        if (button >= 0) Input::FeedMouseButton(0, button == 1);
        Frames(1);
    };
    // Starts away from the target, so the next move counts as an entry.
    at(off, -1);
    at(on, -1);      // enter, over
    at(on, 1);       // down
    at(off, -1);     // dragged off: exit, still dragging
    at(off, 0);      // released off it: up, no button
    at(on, 1);       // enter, down
    at(on, 0);       // up over it: button
    EXPECT_EQ(got, (std::vector<std::string>{"enter", "down", "exit", "up", "enter", "down", "up", "button"}));
    // Four of the seven frames end with the pointer on the target: the plain entry, the two
    // presses and the last release.
    EXPECT_EQ(overs, 4);
    EXPECT_EQ(drags, 1);  // the one frame held after the press frame
    // DelegateMouse raises the same eight notices as the list above; over and drag are not counted
    // here.
    EXPECT_EQ(delegateEvents, 8);
    // Switching the collider off while over it is a pointer exit.
    target->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(1);
    // The pointer has not moved since the last release, so the exit comes from the collider alone.
    EXPECT_EQ(got.back(), "exit");
}
