/*
 * Runs the extension helpers on live objects: calls by name, delayed and repeated actions,
 * hierarchy queries, click bindings, field copies and connectivity checks. The fixture gives each
 * test a new Counter, which counts "Hit" messages and also serves as the component that tasks run
 * on. Tests step time with Frames and Seconds, so expected counts can be worked out by hand. The
 * connectivity tests also depend on real time, as their replies come from small HTTP servers.
 */
#include <future>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "utilities/core/MonoExtensions.h"
#include "utilities/core/TinyHttpServer.h"
#include "utilities/core/WaitForDone.h"

using namespace Engine;
using Utilities::MonoExtensions;

namespace {
struct Counter : Component {
    ROADVEX_TYPE(Counter)
public:
    int hits = 0;
    // Calls by name find their target through this registration; a name that was not registered
    // ends up in the log instead.
    void Awake() override { RegisterMessage("Hit", [this] { ++hits; }); }
};

struct Tag : Component {
    ROADVEX_TYPE(Tag)
};

// Shows that AddEventListener asks for no more than an onClick event; the last test passes the
// toolkit's own button to the same helper.
struct Button {
    Event<> onClick;
};

// Stats and Other share their member names but hold different values, so a test can tell whether a
// field was copied.
struct Stats {
    int power = 1;
    float speed = 2;
    std::string label = "a";
    static inline int shared = 0;
};
struct Other {
    int power = 10;
    float speed = 20;
    int label = 5;  // same name, another type
    static inline int shared = 7;
};
} // namespace

class MonoExt : public RoadvexTest::EngineTest {
protected:
    Counter* counter = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        counter = GameObject::Create("Host")->AddComponent<Counter>();
    }
};

TEST_F(MonoExt, NamedCallsReplaceCancelAndFireWhileInactive) {
    MonoExtensions::_Invoke(counter, "Hit", 1.0f);
    MonoExtensions::_Invoke(counter, "Hit", 2.0f);  // only the second schedule stands
    // The first schedule would have fired at 1.0 s, so 0 hits at 1.5 s show that it was replaced.
    // The second is due at 2.0 s and fires although the object has been inactive since 1.5 s.
    Seconds(1.5f);
    EXPECT_EQ(counter->hits, 0);
    counter->gameObject()->SetActive(false);
    Seconds(1.0f);
    EXPECT_EQ(counter->hits, 1);

    MonoExtensions::_CancelInvoke(counter, "Nothing");  // nothing pending: nothing happens
    MonoExtensions::_InvokeRepeating(counter, "Hit", 0.5f, 1.0f);
    // Calls come at 0.5, 1.5 and 2.5 s, three within 2.6 s; with the earlier hit that makes 4. The
    // object is still inactive here.
    Seconds(2.6f);
    EXPECT_EQ(counter->hits, 4);
    MonoExtensions::_CancelInvoke(counter, "Hit");
    Seconds(3.0f);
    EXPECT_EQ(counter->hits, 4);

    LogCapture cap;
    MonoExtensions::_Invoke(counter, "NoSuchMethod", 0.1f);
    Seconds(0.3f);
    EXPECT_TRUE(cap.Contains("NoSuchMethod"));
}

TEST_F(MonoExt, DelayedAndRepeatedActionsRunAsTasks) {
    int delayed = 0, repeated = 0;
    // Even a delay of zero waits for the next frame, so the caller can store the handle before the
    // action runs.
    auto once = MonoExtensions::DelayedInvoke(counter, [&] { ++delayed; }, 0.0f);
    EXPECT_EQ(delayed, 0);  // not inside the call
    Frames(1);
    EXPECT_EQ(delayed, 1);
    EXPECT_FALSE(once.running());

    auto repeat = MonoExtensions::RepeatInvoke(counter, [&] { ++repeated; }, 2.0f);
    // The first run comes after one full interval, not at once. The runs fall at 2, 4 and 6 s, so
    // there are none by 1.9 s and three by 6.1 s.
    Seconds(1.9f);
    EXPECT_EQ(repeated, 0);
    Seconds(4.2f);
    EXPECT_EQ(repeated, 3);
    repeat.Stop();
    Seconds(4.0f);
    EXPECT_EQ(repeated, 3);

    auto stopped = MonoExtensions::DelayedInvoke(counter, [&] { ++delayed; }, 1.0f);
    stopped.Stop();
    Seconds(2.0f);
    EXPECT_EQ(delayed, 1);
}

TEST_F(MonoExt, WaitForDoneEndsOnPredicateOrTimeOutAndStaysTimedOut) {
    bool flag = false;
    int timeouts = 0;
    auto wait = std::make_shared<Utilities::WaitForDone>(1.0f, [&] { return flag; }, [&] { ++timeouts; });
    bool finished = false;
    // The lambda captures nothing on purpose. Its closure is a temporary that is gone once this
    // statement ends, while parameters are kept in the coroutine's own frame. The reference to
    // finished stays valid because that variable lives in the test.
    counter->StartCoroutine([](std::shared_ptr<Utilities::WaitForDone> w, bool& done) -> Routine {
        co_await WaitFor(w);
        done = true;
    }(wait, finished));
    // Frozen game time: the time-out does not run down.
    Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_FALSE(finished);
    Time::SetTimeScale(1.0f);
    Seconds(1.1f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(timeouts, 1);
    // Asking is not free of effects: after the time-out every further IsDone call returns true and
    // runs the time-out action again, which takes the count from 1 to 2.
    EXPECT_TRUE(wait->IsDone());
    EXPECT_EQ(timeouts, 2);

    // The predicate holding on the very frame the time runs out still counts as a time-out.
    Utilities::WaitForDone edge(0.0f, [] { return true; }, [&] { ++timeouts; });
    EXPECT_TRUE(edge.IsDone());
    EXPECT_EQ(timeouts, 3);
    // The time-out action may be left out. Here the predicate ends the wait long before the 10
    // seconds are up.
    Utilities::WaitForDone early(10.0f, [] { return true; });
    EXPECT_TRUE(early.IsDone());
}

TEST_F(MonoExt, TreeQueriesAndComponents) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root);
    auto* b = GameObject::Create("B", root);
    auto* c = GameObject::Create("C", root);
    b->AddComponent<Tag>();
    auto* deep = GameObject::Create("Deep", c->transform());
    deep->SetActive(false);
    deep->AddComponent<Tag>();

    EXPECT_EQ(MonoExtensions::GetChilds(root), (std::vector<Transform*>{a->transform(), b->transform(), c->transform()}));
    // The result has one slot per direct child, in child order, with null where that child lacks
    // the component. The Tag on Deep does not count for its parent C.
    auto byTag = MonoExtensions::GetChildsByComponent<Tag>(root);
    ASSERT_EQ(byTag.size(), 3u);
    EXPECT_EQ(byTag[0], nullptr);
    EXPECT_NE(byTag[1], nullptr);
    EXPECT_EQ(byTag[2], nullptr);

    auto* existing = b->GetComponent<Tag>();
    EXPECT_EQ(MonoExtensions::GetOrAddComponent<Tag>(existing), existing);
    EXPECT_EQ(b->GetComponents<Tag>().size(), 1u);
    auto* added = MonoExtensions::GetOrAddComponent<Tag>(a->transform());
    EXPECT_EQ(a->GetComponent<Tag>(), added);

    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Tag>();
    DontDestroyOnLoad(kept);
    // Inactive objects are included, as Deep shows, but Kept is not, since it was moved out of the
    // scene by DontDestroyOnLoad. The order follows the hierarchy (A, B, Deep), although the Tag
    // on A was added last.
    auto all = MonoExtensions::FindObjectsOfTypeAll<Tag>();
    EXPECT_EQ(all, (std::vector<Tag*>{added, existing, deep->GetComponent<Tag>()}));

    MonoExtensions::SetLayerRecursively(root->gameObject(), 5);
    EXPECT_EQ(deep->layer(), 5);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(kept->layer(), 0);
}

TEST_F(MonoExt, IsSameDirectionIsTrueUnlessTheOtherIsRoughlyAhead) {
    auto* me = GameObject::Create("Me")->transform();
    auto* other = GameObject::Create("Other")->transform();
    // The result is false only when the other is close to straight ahead along +z. At (1, 0, 1)
    // the cosine of the angle is about 0.71 and counts as ahead; at (1, 0, 0.5) it is about 0.45
    // and doesn't. The same position gives true.
    struct Case {
        Vector3 at;
        bool expected;
    } cases[] = {
        {{0, 0, 5}, false}, {{0, 0, -5}, true}, {{5, 0, 0}, true}, {{0, 0, 0}, true},
        {{1, 0, 1}, false}, {{1, 0, 0.5f}, true},
    };
    for (auto& c : cases) {
        other->SetPosition(c.at);
        EXPECT_EQ(MonoExtensions::IsSameDirection(me, other), c.expected) << c.at.x << "," << c.at.z;
    }
}

TEST_F(MonoExt, ClickBindingsAndFieldCopies) {
    Button button;
    std::vector<int> got;
    int value = 3;
    MonoExtensions::AddEventListener(button, value, [&](int v) { got.push_back(v); });
    value = 4;  // bound when added
    MonoExtensions::AddEventListener(button, value, [&](int v) { got.push_back(v); });
    button.onClick.Invoke();
    EXPECT_EQ(got, (std::vector<int>{3, 4}));

    // Copying works from these registered lists, matched by name. Stats leaves out its label for
    // now, so the label in Other has no counterpart and is skipped. Static members are copied too.
    Utilities::Members::Register<Stats>().Field("power", &Stats::power).Field("speed", &Stats::speed).StaticField("shared", &Stats::shared);
    Utilities::Members::Register<Other>()
        .Field("power", &Other::power).Field("speed", &Other::speed).Field("label", &Other::label).StaticField("shared", &Other::shared);
    Stats stats;
    Other other;
    MonoExtensions::CopyFieldsTo(other, stats);
    EXPECT_EQ(stats.power, 10);
    EXPECT_EQ(stats.speed, 20.0f);
    EXPECT_EQ(Stats::shared, 7);

    // "label" differs in type: the copy stops there with an error.
    Utilities::Members::Register<Stats>().Field("label", &Stats::label).Field("power", &Stats::power);
    // This registration lists label ahead of power, so the mismatch throws before power is
    // reached. Had power been copied, it would be 10 again.
    stats.power = 1;
    EXPECT_THROW(MonoExtensions::CopyFieldsTo(other, stats), std::invalid_argument);
    EXPECT_EQ(stats.power, 1);
}

TEST_F(MonoExt, AsyncConnectivityCheckWantsExactly200) {
    RoadvexTest::TinyHttpServer ok(200), noContent(204), missing(404);
    struct Case {
        std::string url;
        bool expected;
    } cases[] = {
        {ok.Url(), true}, {noContent.Url(), false}, {missing.Url(), false}, {"http://127.0.0.1:1/", false},
    };
    for (auto& c : cases) {
        std::optional<bool> result;
        int calls = 0;
        MonoExtensions::CheckInternet(counter, [&](bool r) { result = r; ++calls; }, c.url);
        // The reply arrives in real time while the callback is awaited over frames, so the loop
        // sleeps briefly between them and gives up after 500 rounds.
        for (int i = 0; i < 500 && !result; ++i) {
            Frames(1);
            if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(result.has_value()) << c.url;
        EXPECT_EQ(*result, c.expected) << c.url;
        // A few more frames would bring out a second, unwanted callback.
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(ok.Requests(), 1);
}

TEST_F(MonoExt, BlockingConnectivityCheckRunsOnlyOffTheMainThread) {
    RoadvexTest::TinyHttpServer noContent(204), missing(500);
    LogCapture cap;
    // On the main thread the blocking form refuses at once: it returns false, logs the reason and
    // sends no request, as the server's count confirms.
    EXPECT_FALSE(MonoExtensions::CheckInternet(noContent.Url(), 2.0));
    EXPECT_TRUE(cap.Contains("main thread"));
    EXPECT_EQ(noContent.Requests(), 0);

    // The async launch policy forces a separate thread, and get waits for its answer; an exception
    // thrown there would surface here and fail the test.
    auto off = [](std::string url) { return std::async(std::launch::async, [url] { return MonoExtensions::CheckInternet(url, 2.0); }).get(); };
    // Unlike the callback form, which wants exactly 200, this one also accepts 204.
    EXPECT_TRUE(off(noContent.Url()));
    EXPECT_FALSE(off(missing.Url()));
    EXPECT_FALSE(off("http://127.0.0.1:1/"));
    EXPECT_FALSE(off("not a url"));
}

TEST_F(MonoExt, WorksWithTheToolkitsButtonAndText) {
    auto* go = GameObject::Create("Widget");
    auto* button = go->AddComponent<UI::Button>();
    auto* text = go->AddComponent<UI::Text>();
    std::string picked;
    // The value is wrapped in std::string so that a string is bound, not a pointer to characters.
    MonoExtensions::AddEventListener(*button, std::string("Left"), [&](const std::string& v) { picked = v; });
    button->Press();
    EXPECT_EQ(picked, "Left");
    text->StartCoroutine(MonoExtensions::UpdateTextAmount(text, 2500, "", " $"));
    // The wait lets the text reach its end value, shown with a dot between thousands, an empty
    // prefix and the currency sign as suffix.
    Seconds(0.6f);
    EXPECT_EQ(text->text(), "2.500 $");
}
