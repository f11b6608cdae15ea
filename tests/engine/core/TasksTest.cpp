/*
 * Drives coroutines, delayed calls by name and events frame by frame, and checks when they run,
 * when they end and whether they release what they hold. Routines started on a host component
 * write to variables of the test, which moves the engine on with Frames or Seconds and then
 * compares. Those variables are passed or captured by reference, so they must outlive any routine
 * that can still resume.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class Host : public Component {
    ROADVEX_TYPE(Host)
public:
    int calls = 0;
    // Ties the name Ping to a callable. Both Invoke and SendMessage reach the counter through this
    // name.
    void Awake() override { RegisterMessage("Ping", [this] { ++calls; }); }
};

// Counts living instances. As a local of a suspended coroutine it lives in the coroutine's frame,
// so the count returns to 0 only when that frame is destroyed.
struct Holder {
    static inline int alive = 0;
    Holder() { ++alive; }
    ~Holder() { --alive; }
};

Routine Counter(std::vector<int>& out, int n) {
    for (int i = 0; i < n; ++i) {
        out.push_back(Time::frameCount());
        co_await NextFrame();
    }
}

Routine Inner(std::vector<std::string>& out) {
    out.push_back("inner-start");
    co_await WaitForSeconds(1.0f);
    out.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer-start");
    co_await Inner(out);
    out.push_back("outer-end");
}

Routine HoldsResource(bool& reachedEnd) {
    Holder h;
    // Far longer than any test waits, so reachedEnd turns true only if the routine is wrongly
    // resumed past this point.
    co_await WaitForSeconds(100.0f);
    reachedEnd = true;
}
} // namespace

class Tasks : public RoadvexTest::EngineTest {};

TEST_F(Tasks, RunsToFirstWaitInsideStartThenOncePerFrame) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<int> frames;
    auto h = host->StartCoroutine(Counter(frames, 3));
    // Frame 0 is recorded before any frame has run, because StartCoroutine itself runs the body up
    // to its first wait.
    EXPECT_EQ(frames, (std::vector<int>{0}));
    Frames(5);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(h.running());
}

TEST_F(Tasks, NestedRoutineRunsInsideTheTaskAndWaitsOnScaledTime) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::string> out;
    host->StartCoroutine(Outer(out));
    EXPECT_EQ(out, (std::vector<std::string>{"outer-start", "inner-start"}));
    Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    // The two seconds exceed the inner wait of one second, yet nothing resumes.
    EXPECT_EQ(out.size(), 2u);  // frozen while time scale is 0
    Time::SetTimeScale(1.0f);
    Seconds(1.05f);
    EXPECT_EQ(out, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(Tasks, EndWithTheHostAndReleaseWhatTheyHold) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Host*, TaskHandle&)> end;
    };
    std::vector<Case> cases = {
        {"host deactivated", [](GameObject* go, Host*, TaskHandle&) { go->SetActive(false); }},
        {"host destroyed", [](GameObject* go, Host*, TaskHandle&) { Object::Destroy(go); }},
        {"stopped by handle", [](GameObject*, Host* h, TaskHandle& t) { h->StopCoroutine(t); }},
        {"stop all", [](GameObject*, Host* h, TaskHandle&) { h->StopAllCoroutines(); }},
    };
    for (auto& c : cases) {
        Runtime::Reset();
        auto* go = GameObject::Create("H");
        auto* host = go->AddComponent<Host>();
        bool reached = false;
        auto t = host->StartCoroutine(HoldsResource(reached));
        Frames(2);
        EXPECT_EQ(Holder::alive, 1) << c.name;
        c.end(go, host, t);
        // Destroy takes effect later than the call, so frames must pass before the handle and the
        // count are checked.
        Frames(2);
        EXPECT_FALSE(t.running()) << c.name;
        EXPECT_EQ(Holder::alive, 0) << c.name;
        EXPECT_FALSE(reached) << c.name;
    }
}

TEST_F(Tasks, DisabledComponentKeepsItsTasks) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<int> frames;
    auto t = host->StartCoroutine(Counter(frames, 3));
    host->SetEnabled(false);
    Frames(3);
    // One entry comes from StartCoroutine and two from the next frames. Disabling the component
    // does not end its tasks, whereas deactivating its object does.
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(Tasks, AStoppedRoutineCanBeStartedAgainAndGoesOn) {
    auto* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    std::vector<int> frames;
    // Keeping the Routine in a variable keeps its coroutine frame after the task has ended, which
    // is what makes the second start possible.
    Routine r = Counter(frames, 4);
    host->StartCoroutine(r);
    Frames(1);
    go->SetActive(false);
    go->SetActive(true);
    host->StartCoroutine(r);  // same frame object: picks up after its last wait
    Frames(4);
    // Two entries come before the stop and two after the restart. A routine begun afresh would
    // have added four more and given six.
    EXPECT_EQ(frames.size(), 4u);
}

TEST_F(Tasks, WaitUntilEndOfFrameAndAwaitingAnotherTask) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> out;
    // The captures live in the closure, not in the coroutine frame, so the lambda must be a named
    // variable that outlives the routine. A temporary closure would leave the resumed body with
    // dangling captures.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        out.push_back("until");
        co_await WaitForEndOfFrame();
        out.push_back("eof");
    };
    auto t = host->StartCoroutine(waiter());
    auto other = [&](TaskHandle h) -> Routine {
        co_await h;
        out.push_back("after");
    };
    host->StartCoroutine(other(t));
    Frames(3);
    EXPECT_TRUE(out.empty());
    flag = true;
    Frames(1);
    // Both entries appear within one frame, as the end of a frame follows its condition checks.
    // The task awaiting this one has not gone on yet and does so a frame later.
    EXPECT_EQ(out, (std::vector<std::string>{"until", "eof"}));
    Frames(1);
    EXPECT_EQ(out.back(), "after");
}

// Guards the compiler: a capturing lambda made inside a co_await expression must be destroyed
// exactly once (GCC 12 destroys it twice, corrupting whatever it captured).
TEST_F(Tasks, TemporariesInsideAnAwaitAreDestroyedOnce) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto flag = std::make_shared<bool>(false);
    long seen = -1;
    auto body = [&]() -> Routine {
        auto state = std::make_shared<int>(1);
        co_await WaitUntil([state, flag] { return *flag; });
        seen = state.use_count();
    };
    host->StartCoroutine(body());
    *flag = true;
    Frames(2);
    // The lambda held a second reference to state during the wait. Exactly one destruction brings
    // the count back from 2 to 1, and flag returns to 1 in the same way.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(Tasks, ExceptionInARoutineIsLoggedAndEndsTheTask) {
    LogCapture cap;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto bad = []() -> Routine {
        // Waiting first makes the exception arise while a frame is running, not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("task failed");
    };
    auto t = host->StartCoroutine(bad());
    Frames(2);
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(cap.Contains("task failed"));
}

TEST_F(Tasks, NamedCallsReplaceFireWhileInactiveAndDieWithHost) {
    auto* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    host->Invoke("Ping", 1.0f);
    host->Invoke("Ping", 2.0f);  // replaces the first
    EXPECT_TRUE(host->IsInvoking("Ping"));
    go->SetActive(false);
    Seconds(1.5f);
    // The first call would have been due at 1.0 s. At 1.5 s nothing has run, so it was replaced,
    // and the second fires by 2.1 s.
    EXPECT_EQ(host->calls, 0);
    Seconds(0.6f);
    EXPECT_EQ(host->calls, 1);  // fired on the inactive host
    EXPECT_FALSE(host->IsInvoking("Ping"));

    int reps = 0;
    host->InvokeRepeating("Rep", [&] { ++reps; }, 0.5f, 0.5f);
    Seconds(1.6f);
    // Runs at 0.5, 1.0 and 1.5 s. The extra 0.1 s keeps the check away from the moment of a call.
    EXPECT_EQ(reps, 3);
    host->CancelInvoke("Rep");
    Seconds(1.0f);
    EXPECT_EQ(reps, 3);

    host->InvokeRepeating("Rep", [&] { ++reps; }, 0.1f, 0.1f);
    // Destroyed before the first repeat is due at 0.1 s, so the counter must stay at 3.
    Object::Destroy(go);
    Seconds(1.0f);
    EXPECT_EQ(reps, 3);

    LogCapture cap;
    auto* h2 = GameObject::Create("H2")->AddComponent<Host>();
    h2->Invoke("Missing", 0.0f);
    Frames(1);
    EXPECT_TRUE(cap.Contains("Host.Missing couldn't be called"));
}

TEST_F(Tasks, EventsSkipDeadOwnersAndSurviveSelfRemoval) {
    Event<int> ev;
    std::vector<std::string> out;
    auto* go = GameObject::Create("Owner");
    ev.AddListener(go, [&](int v) { out.push_back("owned" + std::to_string(v)); });
    // Declared before the lambda because the lambda captures it by reference and reads it only
    // when called, after AddListener has stored the id.
    Event<int>::Id self = 0;
    self = ev.AddListener([&](int v) {
        out.push_back("self" + std::to_string(v));
        ev.RemoveListener(self);
    });
    ev.AddListener([&](int v) { out.push_back("last" + std::to_string(v)); });
    ev.Invoke(1);
    Object::DestroyImmediate(go);
    ev.Invoke(2);
    // Removing itself during the first Invoke does not make the event skip the listener behind it.
    // By the second Invoke the owner is dead and the self-removing one is gone, so only last2 is
    // added.
    EXPECT_EQ(out, (std::vector<std::string>{"owned1", "self1", "last1", "last2"}));
    EXPECT_EQ(ev.Count(), 1);

    auto* a = GameObject::Create("A")->AddComponent<Host>();
    auto* b = GameObject::Create("A")->AddComponent<Host>();
    a->gameObject()->SetName("A");
    // The result is the number of receivers that handled the message. An unregistered name gives
    // 0.
    EXPECT_EQ(a->gameObject()->SendMessage("Ping"), 1);
    EXPECT_EQ(b->gameObject()->SendMessage("Nope"), 0);
    EXPECT_EQ(a->calls, 1);
}

namespace {
class StepCounter : public Component {
    ROADVEX_TYPE(StepCounter)
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The raw pointer stays valid because the test starts this routine on that same component, so the
// task ends with it.
Routine AfterSteps(StepCounter* c, std::vector<int>& seen, int n) {
    for (int i = 0; i < n; ++i) {
        co_await WaitForFixedUpdate();
        seen.push_back(c->steps);
    }
}
} // namespace

TEST_F(Tasks, AFixedStepWaitResumesOnceAfterEachPhysicsStep) {
    Time::SetFixedDeltaTime(1.0f / 120);  // two physics steps per frame
    auto* go = GameObject::Create("Host");
    auto* c = go->AddComponent<StepCounter>();
    std::vector<int> seen;
    c->StartCoroutine(AfterSteps(c, seen, 4));
    // Four waits need four steps, which is two frames at two steps each. The third frame would
    // show a routine that resumes too often or too late.
    Frames(3);
    ASSERT_EQ(seen.size(), 4u);
    // Compares neighbours instead of fixed values: a difference of 0 would mean two resumes in one
    // step, and 2 a step that was missed.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << "one resume per step";
}
