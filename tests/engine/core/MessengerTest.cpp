/*
 * Exercises broadcasts by name and shared event assets by letting small listener components append
 * what they receive to one list, whose text and order are then compared. A test makes listeners,
 * registers their member functions under a name, broadcasts, and reads the list. The fixture
 * empties the list before a test starts, and tests empty it again between phases. A hook on the
 * listener lets a test run code in the middle of a broadcast, which is how changes to the listener
 * set and exceptions are brought about.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventAsset.h"
#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
std::vector<std::string> heard;

class Ear : public Component {
    ROADVEX_TYPE(Ear)
public:
    std::string tag_ = "ear";
    // Called after the entry is recorded, so a listener that throws or changes the bus still
    // leaves its line in the list. Only Plain and Flag call it.
    std::function<void()> onHear;
    void Plain() { heard.push_back(tag_ + " plain"); if (onHear) onHear(); }
    void Flag(const std::string& sub, bool f) { heard.push_back(tag_ + " " + sub + (f ? " on" : " off")); if (onHear) onHear(); }
    void Other(const std::string& sub, bool f) { heard.push_back(tag_ + " other " + sub); }
    void Obj(const std::string& sub, const std::any& o) { heard.push_back(tag_ + " obj " + std::to_string(std::any_cast<int>(o))); }
    // The cast cuts the float to an int, so 2.5f is recorded as 2.
    void Three(int a, float b, const std::string& c) { heard.push_back(tag_ + " " + std::to_string(a) + " " + std::to_string(static_cast<int>(b)) + " " + c); }
};

Ear* MakeEar(const std::string& tag) {
    auto* e = GameObject::Create(tag)->AddComponent<Ear>();
    e->tag_ = tag;
    return e;
}
} // namespace

class MessengerTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
};

TEST_F(MessengerTest, DeliversTypedValuesToEveryListenerOfTheName) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    Messenger::AddListener("Layout", a, &Ear::Flag);
    Messenger::AddListener("Layout", b, &Ear::Flag);
    Messenger::AddListener("Layout", a, &Ear::Flag);  // once only
    Messenger::AddListener("Layout", a, &Ear::Other);  // another method of the same object is another listener
    Messenger::AddListener("Go", a, &Ear::Plain);
    Messenger::AddListener("Obj", b, &Ear::Obj);
    Messenger::AddListener("Three", b, &Ear::Three);
    // The literal reaches listeners that take a std::string, so a char array and a string count as
    // the same kind of argument.
    Messenger::Broadcast("Layout", "Left", true);
    Messenger::Broadcast("Go");
    Messenger::Broadcast("Obj", std::string("x"), std::any(7));
    Messenger::Broadcast("Three", 3, 2.5f, std::string("z"));
    Messenger::Broadcast("Nobody", 1);  // silent
    // Delivery follows the order of registration: a's Flag, b's Flag, then a's Other. The repeated
    // registration neither adds a call nor moves the first one.
    EXPECT_EQ(heard, (std::vector<std::string>{"a Left on", "b Left on", "a other Left", "a plain", "b obj 7", "b 3 2 z"}));
    // Counts pairs of object and method, not objects: a appears twice and b once.
    EXPECT_EQ(Messenger::ListenerCount("Layout"), 3);
    Messenger::RemoveListener("Layout", a, &Ear::Flag);
    heard.clear();
    Messenger::Broadcast("Layout", "Right", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"b Right off", "a other Right"}));
}

TEST_F(MessengerTest, AnotherArgumentListIsAnErrorThatChangesNothing) {
    Ear* a = MakeEar("a");
    Messenger::AddListener("OnGamePause", a, &Ear::Flag);
    LogCapture log;
    // Four calls in a row disagree with the (text, flag) list fixed by the first registration: two
    // broadcasts, one add and one remove. Each logs one line and leaves the listener in place,
    // hence the count of 4 below.
    Messenger::Broadcast("OnGamePause", std::string("0"), std::any(true));
    Messenger::Broadcast("OnGamePause", "0", 1);  // an int is not a flag
    Messenger::AddListener("OnGamePause", a, &Ear::Obj);
    Messenger::RemoveListener("OnGamePause", a, &Ear::Plain);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count("Messenger: "), 4u);
    EXPECT_TRUE(log.Contains("Messenger: broadcast of 'OnGamePause' with (text, object), but its listeners take (text, flag); nothing done."));
    EXPECT_EQ(Messenger::ListenerCount("OnGamePause"), 1);
    Messenger::Broadcast("OnGamePause", "0", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a 0 on"}));
    // Once the name has no listeners it takes any list again, and a dead name is silent.
    Messenger::RemoveListener("OnGamePause", a, &Ear::Flag);
    log.Clear();
    Messenger::Broadcast("OnGamePause", 5);
    Messenger::AddListener("OnGamePause", a, &Ear::Plain);
    Messenger::Broadcast("OnGamePause");
    EXPECT_FALSE(log.Contains("Messenger"));
    EXPECT_EQ(heard.back(), "a plain");
}

TEST_F(MessengerTest, ABroadcastCallsThoseRegisteredWhenItBeganAndStillThere) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    Ear* c = MakeEar("c");
    Ear* late = MakeEar("late");
    for (Ear* e : {a, b, c}) Messenger::AddListener("Toggle", e, &Ear::Flag);
    // a removes b, destroys c at once and adds a newcomer while the broadcast runs.
    a->onHear = [&] {
        Messenger::RemoveListener("Toggle", b, &Ear::Flag);
        Object::DestroyImmediate(c->gameObject());
        Messenger::AddListener("Toggle", late, &Ear::Flag);
        // Clears the hook so that the second broadcast does not repeat the changes. It has to stay
        // the last statement, because the assignment destroys the closure that is running.
        a->onHear = nullptr;
    };
    Messenger::Broadcast("Toggle", "Body", false);
    // b and c were registered when the broadcast began but are gone by their turn, and late joined
    // after it began, so only a is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"a Body off"}));
    heard.clear();
    Messenger::Broadcast("Toggle", "Body", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a Body on", "late Body on"}));
    EXPECT_EQ(Messenger::ListenerCount("Toggle"), 2);
}

TEST_F(MessengerTest, AThrowingListenerLeavesTheBusUsable) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    Messenger::AddListener("Effect", a, &Ear::Plain);
    a->onHear = [] { throw std::runtime_error("boom"); };
    // The exception passes through Broadcast to the caller. The steps after it add, destroy and
    // broadcast again to show that the interrupted call left no state behind that blocks them.
    EXPECT_THROW(Messenger::Broadcast("Effect"), std::runtime_error);
    a->onHear = nullptr;
    Messenger::AddListener("Effect", b, &Ear::Plain);
    Object::DestroyImmediate(a->gameObject());
    heard.clear();
    Messenger::Broadcast("Effect");
    EXPECT_EQ(heard, (std::vector<std::string>{"b plain"}));
    // Destroying a's object also dropped its registration, which leaves b alone.
    EXPECT_EQ(Messenger::ListenerCount("Effect"), 1);
}

TEST_F(MessengerTest, SharedEventAssetsAreNamedChannels) {
    auto gift = EventAsset::Get("ClaimGift");
    EXPECT_EQ(EventAsset::Get("ClaimGift"), gift) << "one asset per name";
    EXPECT_NE(EventAsset::Get("Other"), gift);
    Ear* owner = MakeEar("owner");
    int plain = 0, owned = 0;
    int id = gift->Subscribe([&] { ++plain; });
    // Tied to an owner, this subscription ends when the owner is destroyed, so its id need not be
    // kept.
    gift->Subscribe(owner, [&] { ++owned; });
    gift->Raise();
    gift->Unsubscribe(id);
    Object::DestroyImmediate(owner->gameObject());
    gift->Raise();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 1);
    // Both are gone by different ways: one removed by id, the other along with its owner. That is
    // also why the second Raise left both counters at 1.
    EXPECT_EQ(gift->listenerCount(), 0);
    Runtime::Reset();
    EXPECT_NE(EventAsset::Get("ClaimGift"), gift) << "a reset forgets them";
}
