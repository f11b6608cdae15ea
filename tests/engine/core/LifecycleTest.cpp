/*
 * Pins down when component callbacks run: a recording component adds a line to a shared list in
 * each callback, and the tests compare that list with the expected order. Waking and enabling
 * happen inside the calls that create or activate objects, starting and updating happen when a
 * frame runs, and an ordinary destroy is carried out at a frame's end. Take hands over the lines
 * so far and empties the list, so each comparison covers only what came after the previous one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
// Global, so it outlives an engine reset and has to be cleared by hand.
std::vector<std::string> g_log;

class Recorder : public Component {
    ROADVEX_TYPE(Recorder)
public:
    std::string id = "R";
    // Hooks that let a test act from inside a callback. They run after the component's own line is
    // written, so whatever they set off is listed behind it.
    std::function<void(Recorder&)> onAwake, onUpdate;
    void Awake() override { g_log.push_back(id + ".Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id + ".Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class Thrower : public Component {
    ROADVEX_TYPE(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

std::vector<std::string> Take() {
    auto out = g_log;
    g_log.clear();
    return out;
}

using Lines = std::vector<std::string>;
} // namespace

class Lifecycle : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

TEST_F(Lifecycle, OrderWithinAFrame) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // No frame has run yet: both callbacks come from within AddComponent.
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
    // Matches the fixed step to the frame, so that one FixedUpdate falls into each frame and the
    // lists can be exact.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    Object::Destroy(go);
    EXPECT_TRUE(Ref<GameObject>(go));  // still there until the end of the frame
    Frames(1);
    // The object still gets its whole last frame before it is disabled and destroyed, in that
    // order. Start doesn't come again.
    EXPECT_EQ(Take(), (Lines{"R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(Lifecycle, ActivationTable) {
    // One row is an action and the lines it must cause. The actions run no frames, so Start and
    // the updates can't appear.
    struct Case {
        const char* name;
        std::function<void()> act;
        Lines expected;
    };
    std::vector<Case> cases = {
        {"created inactive does not wake",
         [] {
             auto* go = GameObject::Create("A");
             go->SetActive(false);
             go->AddComponent<Recorder>();
         },
         {}},
        {"activating wakes then enables",
         [] {
             auto* go = GameObject::Create("A");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             go->SetActive(true);
         },
         {"R.Awake", "R.OnEnable"}},
        {"disabled component wakes but is not enabled",
         [] {
             auto* go = GameObject::Create("A");
             go->SetActive(false);
             // Awake depends on the object being active, OnEnable also on the component being
             // enabled, so only Awake is expected here.
             go->AddComponent<Recorder>()->SetEnabled(false);
             go->SetActive(true);
         },
         {"R.Awake"}},
        {"parent deactivation reaches the child, awake only once",
         [] {
             auto* parent = GameObject::Create("P");
             auto* child = GameObject::Create("C", parent->transform());
             child->AddComponent<Recorder>();
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"}},
        {"inactive child stays asleep when parent activates",
         [] {
             auto* parent = GameObject::Create("P");
             parent->SetActive(false);
             auto* child = GameObject::Create("C", parent->transform());
             // The child's own switch is off, so activating the parent isn't enough to wake it.
             child->SetActive(false);
             child->AddComponent<Recorder>();
             parent->SetActive(true);
         },
         {}},
        {"enabling another object during Awake",
         [] {
             auto* other = GameObject::Create("O");
             other->SetActive(false);
             auto* r2 = other->AddComponent<Recorder>();
             r2->id = "O";
             auto* go = GameObject::Create("A");
             go->SetActive(false);
             auto* r = go->AddComponent<Recorder>();
             Ref<GameObject> o(other);
             // Set while the object is still inactive, as Awake would otherwise be over. O wakes
             // in the middle of R's Awake, so both of its lines come before R.OnEnable.
             r->onAwake = [o](Recorder&) { o->SetActive(true); };
             go->SetActive(true);
         },
         {"R.Awake", "O.Awake", "O.OnEnable", "R.OnEnable"}},
    };
    for (auto& c : cases) {
        Runtime::Reset();
        // Cleared after the reset, so that lines from tearing down the previous row's objects
        // can't get into this one.
        g_log.clear();
        c.act();
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
}

TEST_F(Lifecycle, DestroyDuringUpdateStopsAtFrameEnd) {
    auto* a = GameObject::Create("A");
    auto* ra = a->AddComponent<Recorder>();
    ra->id = "A";
    auto* b = GameObject::Create("B");
    b->AddComponent<Recorder>()->id = "B";
    Ref<GameObject> rb(b);
    ra->onUpdate = [rb](Recorder&) { Object::Destroy(rb.Get()); };
    Frames(1);
    auto lines = Take();
    // B still runs this frame (it is removed at the end of it), then is torn down.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "B.Update"), lines.end());
    // Tearing down B is the last thing the frame does.
    EXPECT_EQ(lines.back(), "B.OnDestroy");
    EXPECT_FALSE(rb);
    Frames(1);
    // Searching back from position 0 can match only at the very start, so this tests whether a
    // line begins with "B.".
    for (auto& l : Take()) EXPECT_EQ(l.rfind("B.", 0), std::string::npos) << l;
}

TEST_F(Lifecycle, RefReadsEmptyAfterDestroyAndDestroyIsIdempotent) {
    auto* go = GameObject::Create("A");
    Ref<Recorder> r(go->AddComponent<Recorder>());
    Object::Destroy(go);
    // The second call falls in the same frame, before the object is removed, and must not lead to
    // a second OnDestroy.
    Object::Destroy(go);
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Get(), nullptr);
    int destroyed = 0;
    for (auto& l : Take()) destroyed += l == "R.OnDestroy";
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Lifecycle, DelayedDestroyAndDestroyImmediate) {
    auto* a = GameObject::Create("A");
    Ref<GameObject> ra(a);
    Object::Destroy(a, 0.5f);
    // Looks at 0.4 s and again at 0.6 s, on either side of the 0.5 s delay.
    Seconds(0.4f);
    EXPECT_TRUE(ra);
    Seconds(0.2f);
    EXPECT_FALSE(ra);
    auto* b = GameObject::Create("B");
    Ref<GameObject> rb(b);
    Object::DestroyImmediate(b);
    // Empty with no frame run in between, unlike after Destroy.
    EXPECT_FALSE(rb);
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndFrameGoesOn) {
    LogCapture cap;
    // The throwing object is created first, so the other one's Update shows that the frame went on
    // after the exception.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(cap.Contains("Exception in Update of Bad (Thrower): boom"));
    auto lines = Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "R.Update"), lines.end());
}

TEST_F(Lifecycle, ExecutionOrderDecidesWhoRunsFirst) {
    struct Early : Recorder {
        ROADVEX_TYPE(Early)
    };
    // Set by type name before the components exist. The lower number runs first, although the
    // other component is created first and would lead by creation order.
    Runtime::SetExecutionOrder("Early", -100);
    GameObject::Create("A")->AddComponent<Recorder>()->id = "Late";
    GameObject::Create("B")->AddComponent<Early>()->id = "Early";
    Take();
    Frames(1);
    // Only the Update lines matter here. The dot in the filter keeps out FixedUpdate and
    // LateUpdate.
    Lines updates;
    for (auto& l : Take())
        if (l.find(".Update") != std::string::npos) updates.push_back(l);
    EXPECT_EQ(updates, (Lines{"Early.Update", "Late.Update"}));
}

TEST_F(Lifecycle, ComponentQueriesMatchDerivedTypesAndHierarchy) {
    struct Derived : Recorder {
        ROADVEX_TYPE(Derived)
    };
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* d = child->AddComponent<Derived>();
    child->AddComponent<Recorder>();
    // A query for the base type finds the derived component.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), d);
    EXPECT_EQ(child->GetComponents<Recorder>().size(), 2u);
    // The search upwards begins at the object itself, so it returns the child's own transform and
    // not the root's.
    EXPECT_EQ(d->GetComponentInParent<Transform>(), child->transform());
    child->SetActive(false);
    // Inactive objects are skipped unless true is passed, here and in FindObjectsOfType below.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), d);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("Root/Child"), nullptr);  // inactive objects are not found
    child->SetActive(true);
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(GameObject::Find("Child"), child);
}

TEST_F(Lifecycle, EnablingDuringUpdateNeverRunsAnotherUpdateTwice) {
    // B sits before A in the update list; A re-enables B while the list is being walked.
    auto* b = GameObject::Create("B")->AddComponent<Recorder>();
    b->id = "B";
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    a->id = "A";
    Frames(1);
    b->SetEnabled(false);
    Ref<Recorder> rb(b);
    // If B were put back at its old place during the walk, A would move one place on and be
    // reached a second time. The counts below rule that out.
    a->onUpdate = [rb](Recorder&) { rb->SetEnabled(true); };
    // Drops the first frame's lines and B's OnDisable, so only the frame with the re-enabling is
    // counted.
    Take();
    Frames(1);
    auto lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.Update"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "B.Update"), 0);  // joins from the next frame
    Frames(1);
    lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.Update"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "B.Update"), 1);
}
