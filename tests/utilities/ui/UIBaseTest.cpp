/*
 * Follows single UI elements through clicking, showing, hiding and toggling, and popups through
 * the queue they share. A click blocks further interaction, plays its records, raises the event
 * and then unblocks; without waiting, the event is raised inside the click itself. Show and hide
 * work alike, with a motion first and the event after an optional delay. Popups enter the UITasks
 * queue, where one that is hidden makes room for the next. Short fades keep the expected times
 * easy to add up.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "FrameworkFixture.h"
#include "utilities/audio/SoundManagerBase.h"
#include "utilities/ui/UITasks.h"
#include "utilities/core/SettingsManagerBase.h"

using namespace Engine;
using namespace Utilities::UI;
using RoadvexTest::FadePreset;
using RoadvexTest::Record;

namespace {
class Elements : public RoadvexTest::FrameworkTest {
protected:
    // Waking is held back until this function returns, because the button and the show motion
    // depend on the fields that setup fills in. Listeners added in setup catch the first show;
    // those added by the caller afterwards miss whatever is raised on waking.
    UIElement* Element(const std::string& name, std::function<void(UIElement&)> setup = nullptr, Vector2 pos = {0, 0}) {
        ActivationBatch batch;  // fields are set before the element wakes
        auto* go = GameObject::Create(name, canvasGo->transform());
        auto* rt = Engine::UI::RectOf(go);
        rt->sizeDelta = {100, 40};
        rt->anchoredPosition = pos;
        go->AddComponent<Engine::UI::Image>();
        auto* e = go->AddComponent<UIElement>();
        if (setup) setup(*e);
        return e;
    }
};
} // namespace

TEST_F(Elements, WithoutClickRecordsNothingIsWired) {
    EnableLibraryLog();
    LogCapture log;
    int clicks = 0;
    auto* e = Element("Plain", [&](UIElement& u) {
        u.onClickAnimation = true;  // but no records
        u.navigationType = NavigationType::OnAwake;
        u.panelName = "Nope";
        u.clickSound = "click";
        u.clickEvent.AddListener([&] { ++clicks; });
    });
    MakeManager();
    EXPECT_EQ(e->GetComponent<Engine::UI::Button>(), nullptr);
    // Called directly because there is no button to press. The sound step still runs, as the log
    // shows, but neither the event nor the navigation follows.
    e->OnClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(manager->lastPanelName, "");
    // Without a sound manager the click sound is reported, not played.
    EXPECT_TRUE(log.Contains("You have to add SoundManager into Scene!"));
    // With one in the scene the sound goes there instead.
    log.Clear();
    GameObject::Create("Sound")->AddComponent<Utilities::Audio::SoundManagerBase>();
    e->OnClick();
    EXPECT_FALSE(log.Contains("You have to add SoundManager into Scene!"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Elements, ClickFiresOnceAfterTheMotionAndBlocksMeanwhile) {
    std::vector<float> at;
    auto* e = Element("Btn", [&](UIElement& u) {
        u.onClickAnimation = true;
        // The first record to end raises the event, so it comes at 0.2 seconds and not at 0.3, and
        // the second ending must not raise it again.
        u.clickAnimationSequence = {Record(FadePreset(0.2f)), Record(FadePreset(0.3f))};
        u.clickEvent.AddListener([&] { at.push_back(Time::time()); });
    });
    ASSERT_NE(e->GetComponent<Engine::UI::Button>(), nullptr);
    EXPECT_TRUE(Engine::UI::EventSystem::ClickByName("Btn"));
    EXPECT_FALSE(e->interactable);
    e->OnClick();  // ignored while the motion runs
    Seconds(0.5f);
    ASSERT_EQ(at.size(), 1u);  // two records ending: one event
    EXPECT_NEAR(at[0], 0.2f, 0.05f);
    EXPECT_TRUE(e->interactable);
}

// Without waiting, the event is raised inside OnClick and the element stays usable while its
// one-second fade runs. When the only record has disableSelf set, its ending does not complete the
// click: the event is not raised and interaction stays off until Show restores it.
TEST_F(Elements, ClickWithoutWaitingAndDisableSelfOnlyRecords) {
    int quick = 0, never = 0;
    auto* fast = Element("Fast", [&](UIElement& u) {
        u.onClickAnimation = true;
        u.waitForAnimation = false;
        u.clickAnimationSequence = {Record(FadePreset(1))};
        u.clickEvent.AddListener([&] { ++quick; });
    });
    fast->OnClick();
    EXPECT_EQ(quick, 1);
    EXPECT_TRUE(fast->interactable);
    auto* stuck = Element("Stuck", [&](UIElement& u) {
        u.onClickAnimation = true;
        auto r = Record(FadePreset(0.1f));
        r.disableSelf = true;
        u.clickAnimationSequence = {r};
        u.clickEvent.AddListener([&] { ++never; });
    }, {200, 0});
    stuck->OnClick();
    Seconds(1);
    EXPECT_EQ(never, 0);
    EXPECT_FALSE(stuck->interactable);
    stuck->Show();
    EXPECT_TRUE(stuck->interactable);
}

// The exception must be caught inside OnClick, or it would leave this test. The event count
// returns to zero, so the failed click does not count as still pending, and the log names both the
// object and the message.
TEST_F(Elements, FailingClickListenerIsLoggedAndInteractionComesBack) {
    EnableLibraryLog();
    LogCapture log;
    auto* e = Element("Bad", [&](UIElement& u) {
        u.onClickAnimation = true;
        u.waitForAnimation = false;
        u.clickAnimationSequence = {Record(FadePreset(0.1f))};
        u.clickEvent.AddListener([] { throw std::runtime_error("listener broke"); });
    });
    e->OnClick();
    EXPECT_TRUE(e->interactable);
    EXPECT_EQ(e->clickEventCount, 0);
    EXPECT_TRUE(log.Contains("Source: Bad - listener broke"));
}

// The fade's 0.5 and the event delay's 0.25 put completion at 0.75 seconds, and the idle motion
// starts from there.
TEST_F(Elements, ShowMotionThenEventAfterDelayAndIdleOnce) {
    std::vector<std::string> got;
    int idles = 0;
    auto idle = FadePreset(0.1f);
    auto* e = Element("Shown", [&](UIElement& u) {
        u.onEnableAnimation = true;
        u.enableAnimationSequence = {Record(FadePreset(0.5f))};
        u.eventDelay = 0.25f;
        u.onIdleAnimation = true;
        u.idleAnimation = idle;
        u.animationOnBegin.AddListener([&] { got.push_back("begin"); });
        // Times are rounded down to steps of five hundredths to absorb frame length: 0.77 becomes
        // 77, then 77 / 5 * 5 = 75.
        u.animationOnComplete.AddListener([&] { got.push_back("complete@" + std::to_string(static_cast<int>(Time::time() * 100 + 0.5f) / 5 * 5)); });
    });
    // Added after the element woke, yet in time, since the first completion is still 0.75 seconds
    // away.
    e->animationOnComplete.AddListener([&] { ++idles; });
    Seconds(1);
    EXPECT_EQ(got, (std::vector<std::string>{"begin", "complete@75"}));
    EXPECT_NEAR(e->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1, 1e-4);
    // Re-enabling twice must not stack idle motions: one idle sequence per completed show.
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    Seconds(1);
    // One completion from the first show and one from the last. The show in between was cut off by
    // the deactivation and must not complete.
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(e->runningSequences.size(), 2u);  // the show motion and one idle
}

// The object has to stay active while it fades, so only interaction stops at once. The event
// follows at 0.3 + 0.2 = 0.5 seconds.
TEST_F(Elements, AnimatedHideDeactivatesThenRaisesAfterDelay) {
    float hiddenAt = -1;
    auto* e = Element("Hid", [&](UIElement& u) {
        u.onDisableAnimation = true;
        u.disableAnimationSequence = {Record(FadePreset(0.3f, 0, 1))};
        u.eventDelayDisable = 0.2f;
        u.animationHideOnComplete.AddListener([&] { hiddenAt = Time::time(); });
    });
    e->Hide();
    EXPECT_FALSE(e->interactable);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_NEAR(hiddenAt, 0.5f, 0.05f);
}

TEST_F(Elements, PopupsWaitTheirTurnAndTheNextShowsOnRelease) {
    auto popup = [&](const std::string& n) {
        return Element(n, [](UIElement& u) { u.isPopup = true; });
    };
    auto* a = popup("Popup");
    auto* b = popup("Popup");  // same object name, still its own popup
    // Both are switched off first, so that Show is what activates them.
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    a->Show();
    b->Show();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // The popup on screen stays in the queue beside the waiting one; hiding it removes its entry
    // and leaves one.
    EXPECT_EQ(UITasks::ins()->items.size(), 2u);
    a->Hide();  // no hide motion: deactivated at once, the next shown with force
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(UITasks::ins()->items.size(), 1u);
    // A forced show while another waits activates at once.
    auto* c = popup("Other");
    c->gameObject()->SetActive(false);
    // The second popup is still showing, so an unforced request would have to wait its turn.
    c->Show(true);
    EXPECT_TRUE(c->gameObject()->activeSelf());
}

TEST_F(Elements, QueueDropsDestroyedEntries) {
    auto* a = Element("A", [](UIElement& u) { u.isPopup = true; });
    UITasks::ins()->Add(a);
    EXPECT_TRUE(UITasks::ins()->IsWaiting());
    Object::Destroy(a->gameObject());
    // Destruction is deferred, so a frame must pass before the queue can notice it. From then on
    // the local pointer is dangling, and the queue has to return null instead of that entry.
    Frames(1);
    EXPECT_FALSE(UITasks::ins()->IsWaiting());
    EXPECT_EQ(UITasks::ins()->Request(), nullptr);
}

TEST_F(Elements, DisablingDuringQuitRaisesNothing) {
    int disabled = 0;
    auto* e = Element("Q", [&](UIElement& u) { u.onDisable.AddListener([&] { ++disabled; }); });
    // Called by hand to put the element in its quitting state; deactivating it afterwards must not
    // reach the listener.
    e->OnApplicationQuit();
    e->gameObject()->SetActive(false);
    EXPECT_EQ(disabled, 0);
}

// The first click switches the toggle on, so the listener gets true, and without waiting the value
// is there as soon as the click returns. The manager records a name even when no such panel
// exists, so an empty name shows that it was not asked at all.
TEST_F(Elements, ToggleElementPassesTheValueAndNeverNavigates) {
    std::vector<bool> values;
    auto* e = Element("Tog", [&](UIElement& u) {
        u.onClickAnimation = true;
        u.waitForAnimation = false;
        u.elementType = ElementType::Toggle;
        u.navigationType = NavigationType::OnClick;
        u.panelName = "Somewhere";
        u.clickAnimationSequence = {Record(FadePreset(0.1f))};
        u.toggleEvent.AddListener([&](bool v) { values.push_back(v); });
    });
    MakeManager();
    EXPECT_TRUE(Engine::UI::EventSystem::Click(e->gameObject()));
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_EQ(manager->lastPanelName, "");
}
