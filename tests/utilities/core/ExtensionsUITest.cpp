/*
 * Tests helpers for addressable assets, colours as text, audio fades and scroll views. Loads,
 * fades and animated scrolling take engine frames to finish, so the checks before and after Frames
 * or Seconds settle when a result may appear. The asset fixture counts how often its provider
 * runs, which tells a shared load from a new one. The scroll fixture builds a view whose content
 * overflows on one axis, so both a scrolling and a fixed axis can be checked.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "utilities/core/AddressableExtensions.h"
#include "utilities/core/AudioExtensions.h"
#include "utilities/core/ColorExtensions.h"
#include "utilities/core/ScrollViewExtensions.h"

using namespace Engine;
using namespace Utilities;

namespace {
struct Photo { int id = 7; };
// Counts provider runs, not Load calls. It is a global and outlives a test, so SetUp sets it to
// zero.
int g_loads = 0;

class AddressableExt : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_loads = 0;
        Assets::Addressables::RegisterProvider<Photo>([](const Assets::CatalogueEntry&) { ++g_loads; return std::make_shared<Photo>(); });
        Assets::Addressables::AddEntry({"avatar", "Photo", "a"});
    }
};
} // namespace

TEST_F(AddressableExt, ReusesTheReferencesLoadAndBalancesReleases) {
    Assets::AssetReference ref("avatar");
    std::vector<std::shared_ptr<Photo>> got;
    AddressableExtensions::Load<Photo>(ref, [&](std::shared_ptr<Photo> p) { got.push_back(p); });
    AddressableExtensions::Load<Photo>(ref, [&](std::shared_ptr<Photo> p) { got.push_back(p); });
    // A first load does not call back inside the call, not even for the second request that joins
    // it.
    EXPECT_TRUE(got.empty());
    Frames(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    // Both requests share one handle, and each holds a reference of its own.
    EXPECT_EQ(ref.Handle().ReferenceCount(), 2);
    AddressableExtensions::Load<Photo>(ref, [&](std::shared_ptr<Photo> p) { got.push_back(p); });
    EXPECT_EQ(got.size(), 3u);  // already loaded: inside the call
    // The third load raised the count to 3, so it takes three releases to bring it to zero and
    // make the reference invalid.
    for (int i = 0; i < 3; ++i) AddressableExtensions::Release<Photo>(ref);
    EXPECT_FALSE(ref.IsValid());
    AddressableExtensions::Release<Photo>(ref);  // a fourth does nothing
    AddressableExtensions::Load<Photo>(ref, [&](std::shared_ptr<Photo> p) { got.push_back(p); });
    Frames(1);
    EXPECT_EQ(g_loads, 2);  // a fresh load in the same slot
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(AddressableExt, ReleasedWhileWaitingNeverCallsAndRoutineNames) {
    Assets::AssetReference ref("avatar");
    int called = 0;
    AddressableExtensions::Load<Photo>(ref, [&](std::shared_ptr<Photo>) { ++called; });
    // Drops the single reference before the load is done. One frame was enough for a callback in
    // the test above, so two frames without one show that it was cancelled.
    AddressableExtensions::Release<Photo>(ref);
    Frames(2);
    EXPECT_EQ(called, 0);
    auto* host = GameObject::Create("Host");
    Assets::AssetReference other("avatar");
    host->AddComponent<Transform>();
    auto* c = host->transform();
    // The counter is still 0 here. A sum of 7 means one call with a real photo; a null photo would
    // give -100 and a second call 14.
    c->StartCoroutine(AddressableExtensions::LoadCoroutine<Photo>(other, [&](std::shared_ptr<Photo> p) { called += p ? p->id : -100; }));
    Frames(3);
    EXPECT_EQ(called, 7);
    // The cast selects the overload for objects, which a bare nullptr does not name.
    AddressableExtensions::Release(static_cast<GameObject*>(nullptr));  // ignored
    AddressableExtensions::Release(Assets::OperationHandle());          // ignored
}

TEST(ColorExtensions, TextRoundTripAndErrors) {
    EXPECT_EQ(ColorExtensions::ColorToString(Color::red()), "1.000, 0.000, 0.000, 1.000");
    EXPECT_EQ(ColorExtensions::StringToColor("1.000, 0.000, 0.000, 1.000"), Color::red());
    EXPECT_EQ(ColorExtensions::StringToColor(""), Color::black());
    // Spaces around a part are accepted and a fifth part is ignored, whereas fewer than four
    // parts, or a part that is no number, throw.
    EXPECT_EQ(ColorExtensions::StringToColor(" 0.5,0.25 , 1,0, 9"), Color(0.5f, 0.25f, 1, 0));
    EXPECT_THROW(ColorExtensions::StringToColor("1, 2, 3"), std::out_of_range);
    EXPECT_THROW(ColorExtensions::StringToColor("1, x, 3, 4"), std::invalid_argument);
}

using AudioExt = RoadvexTest::EngineTest;

TEST_F(AudioExt, FadesOutStopsAndFadesInToAClampedTarget) {
    auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
    src->SetVolume(0.8f);
    src->Play();
    src->StartCoroutine(AudioExtensions::FadeOut(src, 2));
    Seconds(1);
    // The fade is linear from the starting volume: after 1 s of 2 s, 0.8 has fallen to 0.4. The
    // tolerance allows for frame steps.
    EXPECT_NEAR(src->volume(), 0.4f, 0.02f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    EXPECT_FALSE(src->isPlaying());
    // The source's volume stops at 1, so a fade that waited for it to reach 3 would never end.
    auto task = src->StartCoroutine(AudioExtensions::FadeIn(src, 1, 3.0f));
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(src->volume(), 1);
    EXPECT_FALSE(task.running());  // a target above 1 still ends
}

TEST_F(AudioExt, MixerParameterFade) {
    auto mixer = AudioMixer::CreateDefault();
    mixer->SetFloat("music", -40);
    auto* host = GameObject::Create("H")->transform();
    host->StartCoroutine(AudioExtensions::StartFade(mixer, "music", 2, 0));
    Seconds(1);
    // Halfway from -40 to 0 in 2 s.
    EXPECT_NEAR(mixer->GetFloat("music"), -20, 1);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(mixer->GetFloat("music"), 0);
    // A duration of zero ends at once and leaves the parameter at 0; it does not jump to the
    // target of -80.
    auto zero = host->StartCoroutine(AudioExtensions::StartFade(mixer, "music", 0, -80));
    Frames(1);
    EXPECT_FALSE(zero.running());
    EXPECT_FLOAT_EQ(mixer->GetFloat("music"), 0);
}

namespace {
class ScrollExt : public RoadvexTest::EngineTest {
protected:
    UI::ScrollRect* view = nullptr;
    UI::RectTransform* content = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = GameObject::Create("C");
        canvas->AddComponent<UI::Canvas>();
        auto* vp = GameObject::Create("Viewport", canvas->transform());
        UI::RectOf(vp)->sizeDelta = {200, 100};
        auto* c = GameObject::Create("Content", vp->transform());
        content = UI::RectOf(c);
        // The content is 800 wider than its viewport and exactly as high, so there is room to
        // scroll sideways and none up or down.
        content->sizeDelta = {1000, 100};  // wider only
        view = vp->AddComponent<UI::ScrollRect>();
        view->content = Ref<UI::RectTransform>(content);
    }
};
} // namespace

TEST_F(ScrollExt, FocusEdgesCentreAndNonScrollingAxis) {
    struct Case { float x; float expect; };
    // The point is centred in the 200-wide viewport, so the position is (x - 100) / 800 held
    // within 0 and 1: 300 gives 0.25, while 0 gives -0.125 and becomes 0, and 1000 gives 1.125 and
    // becomes 1.
    for (Case c : {Case{0, 0}, Case{1000, 1}, Case{500, 0.5f}, Case{100, 0}, Case{300, 0.25f}}) {
        Vector2 p = ScrollViewExtensions::CalculateFocusedScrollPosition(view, Vector2(c.x, 50));
        EXPECT_NEAR(p.x, c.expect, 1e-4) << c.x;
    }
    // The vertical axis cannot scroll, so the result must repeat the view's present y whatever y
    // is asked for.
    float y = view->normalizedPosition().y;
    EXPECT_FLOAT_EQ(ScrollViewExtensions::CalculateFocusedScrollPosition(view, Vector2(0, 99)).y, y);
    auto* item = UI::RectOf(GameObject::Create("Item", content->transform()));
    // With the anchors in the content's lower left corner and the pivot in the item's middle, the
    // anchored position is the item's centre in content coordinates.
    item->SetAnchors({0, 0}, {0, 0}, {0.5f, 0.5f});
    item->anchoredPosition = {750, 50};
    item->sizeDelta = {50, 50};
    ScrollViewExtensions::FocusOnItem(view, item);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), (750 - 100) / 800.0f, 1e-3);  // as focusing its centre
}

TEST_F(ScrollExt, AnimatedFocusUsesRealTime) {
    view->SetHorizontalNormalizedPosition(0);
    // Stops scaled time; an animation that ran on it would never move.
    Time::SetTimeScale(0);
    // The last argument acts as a speed and not as a duration: the run is past 0.3 after 0.1 s and
    // has ended by 0.3 s.
    auto task = view->StartCoroutine(ScrollViewExtensions::FocusAtPointAnimated(view, Vector2(1000, 50), 4));
    Seconds(0.1f);
    float mid = view->horizontalNormalizedPosition();
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 1);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1);
    EXPECT_FALSE(task.running());
}
