/*
 * Exercises a message bus on which listeners are components registered under an event type, with a
 * sub-type that narrows what each one acts on. A broadcast takes effect before it returns, so the
 * tests read scene objects or captured counters straight after sending. Listeners are built
 * through one helper that fills in their fields before activation, since activation is when they
 * register themselves. The bus and the scene are shared by the whole process, so loops that
 * rebuild the same scene reset the runtime or destroy their listeners before the next round.
 */
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DelegateMsn.h"
#include "game/core/EventMsn.h"
#include "game/core/MsnBroadcast.h"
#include "game/core/MsnEventObjU.h"
#include "game/core/MsnEventPlain.h"
#include "game/core/MsnLabel.h"
#include "game/core/MsnOnPausePhysics.h"
#include "game/core/MsnRegister.h"
#include "game/core/MsnSlider.h"
#include "game/core/MsnTest.h"
#include "game/core/MsnTickBox.h"
#include "game/core/MsnToggle.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// A new object with a listener configured before it comes to life, as a scene builder makes it.
template <class T>
T* Listener(const std::string& name, const std::string& eventType, const std::string& subType, bool workDisabled = true,
            const std::function<void(T&)>& wire = {}, Transform* parent = nullptr) {
    // Activation waits until this batch goes out of scope, so it must cover the assignments below.
    // The listener then registers with its final event type, sub-type and workDisabled instead of
    // the defaults that the fields hold right after AddComponent.
    ActivationBatch batch;
    auto* l = GameObject::Create(name, parent)->AddComponent<T>();
    l->eventType = eventType;
    l->subType = subType;
    l->workDisabled = workDisabled;
    // Runs inside the batch, so references set and components added here are in place when the
    // listener wakes. An empty function is skipped because calling one would throw
    // std::bad_function_call.
    if (wire) wire(*l);
    return l;
}

class MessageBus : public RoadvexTest::EngineTest {};

} // namespace

// Puts each listener kind through the same round: read its state, send two near misses, read
// again, then send the matching sub-type. The middle reading is what shows that a near miss has no
// effect, as the last one alone could not tell which message acted.
TEST_F(MessageBus, EachListenerKindActsOnlyOnItsOwnSubType) {
    struct Kind {
        const char* name;
        // Builds the listener (sub-type "A") and returns what it shows after a message.
        std::function<std::function<std::string()>(const std::string&)> make;
        // Sends with the argument list that this kind listens for, such as the sub-type alone,
        // with a bool or with a std::any. A different list would be refused by the bus before the
        // sub-type mattered.
        std::function<void(const char* sub)> send;
        std::string before, after;
    };
    // One counter and one text serve several rows, captured by reference in callbacks and readers.
    // Without the clearing in the loop, the 1 left by MsnEventPlain would break the "0" that
    // EventMsn expects at its start.
    int calls = 0;
    std::string obj;
    auto counter = [&] { return std::to_string(calls); };
    std::vector<Kind> kinds = {
        {"MsnEventPlain", [&](const std::string& go) {
             Listener<MsnEventPlain>(go, "E", "A")->onCall.AddListener([&] { ++calls; });
             return std::function<std::string()>(counter);
         }, [](const char* s) { Messenger::Broadcast("E", s); }, "0", "1"},
        {"MsnEventObjU", [&](const std::string& go) {
             // any_cast throws std::bad_any_cast unless the payload is exactly a std::string,
             // which is why the sender wraps one explicitly instead of passing a bare literal.
             Listener<MsnEventObjU>(go, "E", "A")->onCall.AddListener([&](const std::any& o) { obj = std::any_cast<std::string>(o); });
             return std::function<std::string()>([&] { return obj; });
         }, [](const char* s) { Messenger::Broadcast("E", s, std::any(std::string("car"))); }, "", "car"},
        {"MsnLabel", [&](const std::string& go) {
             auto* text = GameObject::Create("Label")->AddComponent<UI::Text>();
             Listener<MsnLabel>(go, "E", "A", true, [&](MsnLabel& l) { l.label = Ref<UI::TextGraphic>(text); });
             return std::function<std::string()>([text] { return text->text(); });
         }, [](const char* s) { Messenger::Broadcast("E", s, "12 KM"); }, "", "12 KM"},
        {"MsnSlider", [&](const std::string& go) {
             auto* slider = GameObject::Create("Bar")->AddComponent<UI::Slider>();
             Listener<MsnSlider>(go, "E", "A", true, [&](MsnSlider& l) { l.slider = Ref<UI::Slider>(slider); });
             // std::to_string prints six decimals, so the reading and both expected values go
             // through it: 0.5f becomes "0.500000" on either side.
             return std::function<std::string()>([slider] { return std::to_string(slider->value()); });
         }, [](const char* s) { Messenger::Broadcast("E", s, 0.5f); }, std::to_string(0.0f), std::to_string(0.5f)},
        {"MsnToggle", [&](const std::string& go) {
             // MsnToggle acts on the object it sits on, so no target is wired and the reader looks
             // at the listener's own activeSelf.
             auto* t = Listener<MsnToggle>(go, "E", "A");
             return std::function<std::string()>([t] { return t->gameObject()->activeSelf() ? "shown" : "hidden"; });
         }, [](const char* s) { Messenger::Broadcast("E", s, false); }, "shown", "hidden"},
        {"MsnTickBox", [&](const std::string& go) {
             // The mark starts active and the message clears it, although no flag is sent: for a
             // tick box, hearing its sub-type means that its group is being cleared.
             auto* mark = GameObject::Create("Mark");
             Listener<MsnTickBox>(go, "E", "A", true, [&](MsnTickBox& l) { l.checkMark = Ref<GameObject>(mark); });
             return std::function<std::string()>([mark] { return mark->activeSelf() ? "ticked" : "clear"; });
         }, [](const char* s) { Messenger::Broadcast("E", s); }, "ticked", "clear"},
        {"EventMsn", [&](const std::string& go) {
             // The callback takes no argument, so the flag is not passed on, and a message
             // carrying false still counts as one call.
             Listener<EventMsn>(go, "E", "A")->onCall.AddListener([&] { ++calls; });
             return std::function<std::string()>(counter);
         }, [](const char* s) { Messenger::Broadcast("E", s, false); }, "0", "1"},
        {"DelegateMsn", [&](const std::string& go) {
             Listener<DelegateMsn>(go, "E", "A")->onCall.AddListener([&] { ++calls; });
             return std::function<std::string()>(counter);
         }, [](const char* s) { Messenger::Broadcast("E", s, true); }, "0", "1"},
        {"MsnOnPausePhysics", [&](const std::string& go) {
             auto* l = Listener<MsnOnPausePhysics>(go, "E", "A", true, [](MsnOnPausePhysics& m) { m.gameObject()->AddComponent<Rigidbody>(); });
             return std::function<std::string()>([l] { return l->isPaused ? "frozen" : "free"; });
         }, [](const char* s) { Messenger::Broadcast("E", s, true); }, "free", "frozen"},
    };
    for (auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // Every row listens on event "E", so listeners of the previous row have to go before this
        // one broadcasts with another argument list. The reset must also come before make, whose
        // reader keeps raw pointers into the scene just built.
        Runtime::Reset();
        calls = 0;
        obj.clear();
        auto shows = k.make(k.name);
        EXPECT_EQ(shows(), k.before);
        k.send("B");  // sub-types are exact, case-sensitive texts
        k.send("a");
        EXPECT_EQ(shows(), k.before);
        k.send("A");
        EXPECT_EQ(shows(), k.after);
    }
}

// With workDisabled true, the hidden marker stays on the bus, hears the flag true and shows itself
// again. With false it has left the bus, the same message passes it by, and it stays hidden. Both
// expectations therefore equal the flag itself.
TEST_F(MessageBus, AHiddenToggleHearsOnlyWithWorkDisabled) {
    for (bool workDisabled : {true, false}) {
        SCOPED_TRACE(workDisabled);
        Runtime::Reset();
        auto* t = Listener<MsnToggle>("Marker", "Toggle", "ButtonBody", workDisabled);
        GameObject* go = t->gameObject();
        go->SetActive(false);
        // Checked with no frame run in between: leaving the bus happens within SetActive, not at
        // the next update.
        EXPECT_EQ(t->isRegistered, workDisabled);
        Messenger::Broadcast("Toggle", "ButtonBody", true);
        EXPECT_EQ(go->activeSelf(), workDisabled);
        // Shown again by hand, it hears in both cases.
        go->SetActive(true);
        // Where workDisabled is false, the activation just above has put the listener back on the
        // bus in time for this message.
        Messenger::Broadcast("Toggle", "ButtonBody", false);
        EXPECT_FALSE(go->activeSelf());
    }
}

// A listener under an inactive parent does not wake and so cannot register itself. An MsnRegister
// on the active root does it in its place, but only with registerInactive set.
TEST_F(MessageBus, ListenersUnderAHiddenObjectHearOnlyThroughMsnRegister) {
    auto build = [](bool withRegister, bool registerInactive) {
        GameObject *root = nullptr, *hidden = nullptr;
        MsnEventPlain* l = nullptr;
        {
            // Keeps the root's components asleep until the tree is complete, so that MsnRegister
            // wakes with "Deep" already below it and with its registerInactive value assigned.
            ActivationBatch batch;
            root = GameObject::Create("Panel");
            hidden = GameObject::Create("Hidden", root->transform());
            hidden->SetActive(false);
            l = Listener<MsnEventPlain>("Deep", "Effect", "Shake", true, {}, hidden->transform());
            if (withRegister) root->AddComponent<MsnRegister>()->registerInactive = registerInactive;
        }
        return std::make_tuple(root, hidden, l);
    };
    // The pair (false, true) is left out because without the component there is nothing to carry
    // the flag.
    for (auto [withRegister, inactive, hears] : {std::tuple{false, false, false}, {true, false, false}, {true, true, true}}) {
        SCOPED_TRACE(testing::Message() << withRegister << inactive);
        Runtime::Reset();
        auto [root, hidden, l] = build(withRegister, inactive);
        int calls = 0;
        l->onCall.AddListener([&] { ++calls; });
        Messenger::Broadcast("Effect", "Shake");
        EXPECT_EQ(calls, hears ? 1 : 0);
        // Only the last case put the listener on the bus, so only there is a registration to undo.
        if (!withRegister || !inactive) continue;
        // The register takes them off the bus again when it goes.
        Object::DestroyImmediate(root->GetComponent<MsnRegister>());
        Messenger::Broadcast("Effect", "Shake");
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(l->isRegistered);
    }
}

// The listener is registered by MsnRegister while it sleeps, so its own code gets no chance to
// take it off the bus when it is destroyed. The bus has to notice the dead entry by itself.
TEST_F(MessageBus, AListenerDestroyedBeforeItEverWokeIsNeverCalled) {
    GameObject *root = nullptr, *hidden = nullptr;
    MsnEventPlain* l = nullptr;
    {
        ActivationBatch batch;
        root = GameObject::Create("Panel");
        hidden = GameObject::Create("Hidden", root->transform());
        hidden->SetActive(false);
        l = Listener<MsnEventPlain>("Listener", "Effect", "Shake", true, {}, hidden->transform());
        root->AddComponent<MsnRegister>()->registerInactive = true;
    }
    // An assertion, because with the listener off the bus the steps below would pass without
    // proving anything.
    ASSERT_TRUE(l->isRegistered);
    Object::DestroyImmediate(hidden);  // no destroy callback: it never came to life
    Messenger::Broadcast("Effect", "Shake");  // would reach freed memory without the liveness check
    EXPECT_EQ(Messenger::ListenerCount("Effect"), 0);
}

TEST_F(MessageBus, GroupsBehaveAsRadioButtons) {
    std::vector<MsnTickBox*> boxes;
    std::vector<GameObject*> marks;
    for (const char* sub : {"ButtonColor", "ButtonColor", ""}) {
        auto* mark = GameObject::Create("Mark");
        marks.push_back(mark);
        boxes.push_back(Listener<MsnTickBox>("Box", "Tick", sub, true, [&](MsnTickBox& b) { b.checkMark = Ref<GameObject>(mark); }));
    }
    // Selecting a box leaves its own mark showing and clears the marks of other boxes with the
    // same sub-type: box 0 shows mark 0, then box 1 clears it and shows mark 1.
    boxes[0]->SelectThis();
    boxes[1]->SelectThis();
    EXPECT_FALSE(marks[0]->activeSelf());
    EXPECT_TRUE(marks[1]->activeSelf());
    // A tick box without a sub-type never hides its mark on messages.
    boxes[2]->SelectThis();
    Messenger::Broadcast("Tick", "");
    EXPECT_TRUE(marks[2]->activeSelf());
    // Neither the selection of box 2 nor the empty message carries "ButtonColor", so the choice
    // made in that group stands.
    EXPECT_TRUE(marks[1]->activeSelf());

    // Toggles: the one toggled last stays visible, also when hiding takes the others off the bus
    // in the middle of the broadcast.
    for (bool workDisabled : {true, false}) {
        std::vector<MsnToggle*> toggles;
        for (int i = 0; i < 3; ++i) toggles.push_back(Listener<MsnToggle>("Sel", "Toggle", "ButtonWheel", workDisabled));
        // Toggling 2 hides 0 and 1; toggling 0 must then bring it back and hide 2. With
        // workDisabled false, toggle 0 is off the bus by then, so Toggle has to show its own
        // object itself and cannot rely on hearing its own message.
        toggles[2]->Toggle();
        toggles[0]->Toggle();
        EXPECT_TRUE(toggles[0]->gameObject()->activeSelf());
        EXPECT_FALSE(toggles[1]->gameObject()->activeSelf());
        EXPECT_FALSE(toggles[2]->gameObject()->activeSelf());
        EXPECT_EQ(toggles[1]->isRegistered, workDisabled);
        // No runtime reset separates the rounds. Toggles left over would share event type and
        // sub-type with those of the next round and join its broadcasts.
        for (auto* t : toggles) Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(MessageBus, TheControlSchemeMessagesShowTheSavedScheme) {
    // The settings step sends the scheme's four messages in this order; scheme "Button" here.
    std::vector<std::string> order;
    std::map<std::string, GameObject*> controls;
    for (const char* sub : {"Gyro", "SteeringWheel", "Button", "!Gyro"}) {
        controls[sub] = Listener<MsnToggle>(sub, "Control", sub)->gameObject();
        // The sub-type is copied into the callback because the loop variable moves on, while order
        // is captured by reference so that all four listeners append to one list.
        Listener<EventMsn>("Log", "Control", sub)->onCall.AddListener([&order, sub] { order.push_back(sub); });
    }
    const std::string scheme = "Button";
    for (const char* sub : {"Gyro", "SteeringWheel", "Button"}) Messenger::Broadcast("Control", sub, scheme == sub);
    // "!Gyro" is a sub-type like the others, not a negation the bus understands, so the sender
    // works out its flag: here false || true gives true.
    Messenger::Broadcast("Control", "!Gyro", scheme == "SteeringWheel" || scheme == "Button");
    EXPECT_EQ(order, (std::vector<std::string>{"Gyro", "SteeringWheel", "Button", "!Gyro"}));
    EXPECT_FALSE(controls["Gyro"]->activeSelf());
    EXPECT_FALSE(controls["SteeringWheel"]->activeSelf());
    EXPECT_TRUE(controls["Button"]->activeSelf());
    EXPECT_TRUE(controls["!Gyro"]->activeSelf());
}

TEST_F(MessageBus, SendersAndMismatchedLists) {
    // MsnTest's (sub-type, object) "OnGamePause" against (sub-type, flag) listeners: an error, not delivered.
    int flagCalls = 0;
    Listener<EventMsn>("Pause", "OnGamePause", "0")->onCall.AddListener([&] { ++flagCalls; });
    LogCapture log;
    // No batch is needed, as MsnTest sends during the frame run below, after value has been set.
    GameObject::Create("Tester")->AddComponent<MsnTest>()->value = true;
    Frames(1);
    EXPECT_EQ(flagCalls, 0);
    EXPECT_TRUE(log.Contains("Messenger: broadcast of 'OnGamePause' with (text, object)"));

    // With object listeners it arrives, carrying the flag.
    Runtime::Reset();
    bool got = false;
    auto* objL = Listener<MsnEventObjU>("Obj", "OnGamePause", "0");
    // The cast throws unless the payload is a bool, so this also fixes the type in which the flag
    // travels.
    objL->onCall.AddListener([&](const std::any& o) { got = std::any_cast<bool>(o); });
    auto* tester = GameObject::Create("Tester")->AddComponent<MsnTest>();
    tester->value = true;
    Frames(1);
    EXPECT_TRUE(got);
    LogCapture log2;
    tester->OnCalled(true);
    EXPECT_TRUE(log2.Contains("OnCalledTrue"));

    // MsnBroadcast: one value of its type and no sub-type, so only one-text listeners can hear a String.
    int plain = 0;
    Listener<MsnEventPlain>("Plain", "Event", "Go")->onCall.AddListener([&] { ++plain; });
    auto* b = GameObject::Create("Sender")->AddComponent<MsnBroadcast>();
    b->type = ParameterType::String;
    // The single text arrives in the place where MsnEventPlain expects a sub-type, so "Go" has to
    // equal the listener's subType to be heard.
    b->_string = "Go";
    b->Broadcast();
    EXPECT_EQ(plain, 1);
    log2.Clear();
    // None and Int reach the bus with argument lists other than the plain listener's, so each logs
    // a line and the count stays at 1.
    for (auto t : {ParameterType::None, ParameterType::Int, static_cast<ParameterType>(7)}) {
        b->type = t;
        b->_int = 5;
        b->Broadcast();
    }
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(log2.Count("Messenger: broadcast of 'Event'"), 2u);  // None and Int; 7 sends nothing
}
