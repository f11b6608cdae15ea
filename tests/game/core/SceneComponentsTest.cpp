/*
 * Builds small scenes in code and checks the components that handle input bindings, sound, tweens,
 * menus, level and quality switches, labels and viewport colliders. Many of them act once on
 * waking, so their fields are set inside an ActivationBatch scope, on an inactive object or in a
 * scene builder. Binding lists, the loaded level and the quality level are static and outlive a
 * single object, so tests that change them reset the engine or the setting, or count on a fresh
 * fixture.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "game/core/AddString.h"
#include "game/core/AudioSourceX.h"
#include "game/core/ChildRandomToggle.h"
#include "game/core/KeyBindingDepth.h"
#include "game/core/LevelEvent.h"
#include "game/core/MenuRefs.h"
#include "game/core/MnBinding.h"
#include "game/core/MnLoader.h"
#include "game/core/QualityEvent.h"
#include "game/core/QualityMinimum.h"
#include "game/core/TweenHelper.h"
#include "game/core/ViewportCollider.h"
#include "game/race/UIAxisBinding.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

using SceneComponents = RoadvexTest::EngineTest;

TEST_F(SceneComponents, TheLastEnabledBindingOfAKeyOrAxisIsLive) {
    // Three panels with back-key bindings, opened A, B, C; and another key that is never touched.
    std::vector<UI::KeyBinding*> keys;
    for (const char* n : {"A", "B", "C"}) {
        auto* go = GameObject::Create(n);
        // Hidden at first, so that the loop further down, and not creation, decides the order in
        // which the bindings are enabled.
        go->SetActive(false);
        keys.push_back(go->AddComponent<UI::KeyBinding>());
        go->AddComponent<KeyBindingDepth>();
    }
    auto* enter = GameObject::Create("Enter")->AddComponent<UI::KeyBinding>();
    enter->key = KeyCode::Return;
    MnBinding::Add(enter);
    for (auto* k : keys) k->gameObject()->SetActive(true);
    // One digit per panel in the order A, B, C, so "001" means that only C answers the key. A
    // hidden panel also reads as 0.
    auto live = [&] {
        std::string s;
        for (auto* k : keys) s += k->isActiveAndEnabled() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(live(), "001");
    keys[2]->gameObject()->SetActive(false);
    EXPECT_EQ(live(), "010");
    // C joins again as the newest binding and takes the key back from B.
    keys[2]->gameObject()->SetActive(true);
    keys[0]->gameObject()->SetActive(false);  // the search from the end finds C, already live
    EXPECT_EQ(live(), "001");
    EXPECT_TRUE(enter->enabled());

    // Two depth bindings of "Horizontal": the later is front; disabling it gives the axis back.
    std::vector<UIAxisBinding*> axes;
    for (bool depth : {true, true, false}) {
        // The batch closes on each pass, so each binding wakes before the next one is made and the
        // order of the stack is fixed.
        ActivationBatch batch;
        auto* a = GameObject::Create("Axis")->AddComponent<UIAxisBinding>();
        a->axisName = "Horizontal";
        a->isDepth = depth;
        axes.push_back(a);
    }
    EXPECT_FALSE(axes[0]->isFront);
    EXPECT_TRUE(axes[1]->isFront);
    EXPECT_TRUE(axes[2]->isFront) << "a binding outside the stack stays front";
    axes[1]->SetEnabled(false);
    EXPECT_TRUE(axes[0]->isFront);
    // Only axes[0] is left: axes[1] went out when it was disabled, and axes[2] has isDepth off and
    // never went in.
    EXPECT_EQ(MnBinding::axisList.size(), 1u);
}

namespace {
// SetAudio receives this type although it is declared only here, so it must work through the
// member names clip and pitch and not through one fixed record class.
struct AudioRecord {
    AudioClipPtr clip;
    float pitch = 1;
};
} // namespace

TEST_F(SceneComponents, SoundWrapperPitchAndItsPlayGate) {
    auto* go = GameObject::Create("Engine");
    auto* src = go->AddComponent<AudioSource>();
    // Off, so that sound can come only from an explicit Play in the first part of the test.
    src->playOnAwake = false;
    src->SetClip(std::make_shared<AudioClip>("hum", 1, 8000, std::vector<float>(8000, 0.1f)));
    auto* x = go->AddComponent<AudioSourceX>();
    struct Row {
        float defaultPitch, limit, value, pitch;
    } rows[] = {{1, 1, 3, 2}, {1, 1, -1, 0}, {1, 1, 0.5f, 1.5f}, {2, 0.5f, 1, 3}, {2, 0.5f, -4, 1}};
    // The value is a share of the default pitch, clamped to the limit on both sides: default x (1
    // + clamped value). For the row {2, 0.5, 1} the value becomes 0.5 and the pitch 2 x 1.5 = 3;
    // for {2, 0.5, -4} it becomes -0.5 and the pitch 1.
    for (auto& r : rows) {
        x->defaultPitch = r.defaultPitch;
        x->maxPitchPercent = r.limit;
        x->Pitch(r.value);
        EXPECT_FLOAT_EQ(src->pitch(), r.pitch) << r.defaultPitch << " " << r.limit << " " << r.value;
    }
    x->maxPitchPercent = 1;
    src->SetEnabled(false);
    x->Play();
    EXPECT_FALSE(src->isPlaying());
    src->SetEnabled(true);
    x->ActivateWay(true, false);  // shown: hidden now
    x->Play();
    x->ActivateWay(true, true);   // hidden: no change
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    // A Play made while the source was disabled or its object hidden is dropped, not kept for
    // later, so showing the object starts nothing.
    EXPECT_FALSE(src->isPlaying());
    // A record brings clip and pitch, and plays when the source plays on awake.
    src->playOnAwake = true;
    LogCapture log;
    x->SetAudio(AudioRecord{std::make_shared<AudioClip>("rev", 1, 8000, std::vector<float>(8000, 0.1f)), 1.2f});
    EXPECT_TRUE(log.Contains("Engine"));
    EXPECT_EQ(src->clip()->name(), "rev");
    EXPECT_FLOAT_EQ(src->pitch(), 1.2f);
    EXPECT_TRUE(src->isPlaying());
}

namespace {
// The tests read factor(), which is 0 at the start of the tween and 1 at its end. With
// ignoreTimeScale off the tween follows scaled game time.
UI::TweenAlpha* Fader(const std::string& name, float duration = 0.5f) {
    auto* t = GameObject::Create(name)->AddComponent<UI::TweenAlpha>();
    t->from = 0;
    t->to = 1;
    t->duration = duration;
    t->ignoreTimeScale = false;
    return t;
}
} // namespace

TEST_F(SceneComponents, SlidingPanelPlaysBackAfterItsDurationAndDelay) {
    auto* tw = Fader("Panel");
    TweenHelper* h = nullptr;
    {
        ActivationBatch batch;
        h = GameObject::Create("Slider")->AddComponent<TweenHelper>();
        h->uiTweener = Ref<UI::UITweener>(tw);
        h->autoReverse = true;
        h->reverseDelay = 1;
    }
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(tw->factor(), 1.0f);
    Seconds(0.85f);  // 1.45 s: still out
    EXPECT_FLOAT_EQ(tw->factor(), 1.0f);
    Seconds(0.3f);   // played back from 1.5 s
    EXPECT_LT(tw->factor(), 1.0f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(tw->factor(), 0.0f) << "no forward again without autoForward";
    // No timer may be left pending, or the panel could move again later.
    EXPECT_FALSE(h->IsInvoking());
}

// SetActived and SetDeactived put the tweens straight at their ends, while ActivateMenu(true) lets
// them run. The inverse lists always end opposite to the normal ones, for objects as for tweens.
TEST_F(SceneComponents, MenuSwitchOpensAndClosesItsPanel) {
    auto* tween = Fader("In");
    auto* inverse = Fader("Out");
    auto* target = GameObject::Create("Target");
    auto* other = GameObject::Create("Other");
    auto* axis = GameObject::Create("Axis")->AddComponent<UIAxisBinding>();
    int opened = 0, closed = 0;
    MenuRefs* menu = nullptr;
    {
        ActivationBatch batch;
        auto* go = GameObject::Create("Menu");
        // The menu starts hidden, so opening it is the work of SetActived. The listeners are also
        // in place before anything can raise them.
        go->SetActive(false);
        menu = go->AddComponent<MenuRefs>();
        menu->targets = {Ref<GameObject>(target)};
        menu->targetsInverse = {Ref<GameObject>(other)};
        menu->tweens = {Ref<UI::UITweener>(tween)};
        menu->tweensInverse = {Ref<UI::UITweener>(inverse)};
        menu->binds = {Ref<AxisBindingBase>(axis)};
        auto* on = go->AddComponent<DelegateCall>();
        auto* off = go->AddComponent<DelegateCall>();
        on->onCall.AddListener([&] { ++opened; });
        off->onCall.AddListener([&] { ++closed; });
        menu->onActive = Ref<DelegateCall>(on);
        menu->onDeactive = Ref<DelegateCall>(off);
    }
    menu->SetActived();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_FLOAT_EQ(tween->factor(), 1.0f);
    EXPECT_FLOAT_EQ(inverse->factor(), 0.0f);
    EXPECT_EQ(opened, 1);
    menu->SetDeactived();
    // Closing may need later frames to complete, so the results are read after two.
    Frames(2);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FLOAT_EQ(tween->factor(), 0.0f);
    EXPECT_FLOAT_EQ(inverse->factor(), 1.0f);
    EXPECT_FALSE(axis->enabled());
    EXPECT_EQ(closed, 1);
    // The animated way: the tweens run forward over their duration.
    menu->ActivateMenu(true);
    Seconds(0.25f);
    // Half of the 0.5 s duration has passed. A factor well between the ends shows a running tween,
    // where the instant way would already give 1.
    EXPECT_GT(tween->factor(), 0.2f);
    EXPECT_LT(tween->factor(), 0.8f);
    EXPECT_TRUE(axis->enabled());
}

TEST_F(SceneComponents, LevelSwitchReadsTheLoadedLevelAtCreation) {
    struct Row {
        int index;
        bool shown;
    } rows[] = {{1, true}, {2, false}, {5, true}};  // 5 lies outside the table: the default
    for (auto& r : rows) {
        // Each row registers its own scene under the same name "Level", so the engine is cleared
        // first.
        Runtime::Reset();
        SceneManager::RegisterScene(r.index, "Level", [](Scene&) {
            auto* l = GameObject::Create("Switch")->AddComponent<LevelEvent>();
            l->eventTarget.objToggle = true;
            l->defaultValue = true;
            // The loaded level's index picks the entry: 1 gives true and 2 gives false.
            l->levelValues = {false, true, false};
        });
        ASSERT_TRUE(SceneManager::LoadScene("Level"));
        EXPECT_EQ(MnLoader::loadedLevel, r.index);
        // The argument includes inactive objects; without it the row for level 2, whose switch
        // hides itself, would find nothing.
        auto* sw = FindObjectOfType<LevelEvent>(true);
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->gameObject()->activeSelf(), r.shown) << r.index;
    }
}

// The current level is compared with qualityLevel 2: "less" raises the call at levels 0 and 1,
// "equal" at 2 alone.
TEST_F(SceneComponents, QualitySwitchesByLevel) {
    struct Row {
        QualityCondition condition;
        std::vector<int> raisedAt;
    } rows[] = {{QualityCondition::less, {0, 1}}, {QualityCondition::equal, {2}}};
    for (auto& r : rows) {
        std::vector<int> raised;
        for (int level = 0; level < 3; ++level) {
            QualitySettings::SetQualityLevel(level);
            // Closes at the end of each pass, after the listener is added. The component compares
            // levels on waking, so a listener added later would miss the call.
            ActivationBatch batch;
            auto* q = GameObject::Create("Q")->AddComponent<QualityEvent>();
            q->qualityLevel = 2;
            q->condition = r.condition;
            q->onCall.AddListener([&raised, level] { raised.push_back(level); });
        }
        EXPECT_EQ(raised, r.raisedAt);
    }
    // Level 1 lies below the minimum of 2, so the object must hide itself.
    QualitySettings::SetQualityLevel(1);
    QualityMinimum* m = nullptr;
    {
        ActivationBatch batch;
        m = GameObject::Create("Rain")->AddComponent<QualityMinimum>();
        m->qualityLevel = 2;
    }
    EXPECT_FALSE(m->gameObject()->activeSelf());
    // The quality level is static, so it is put back for the tests that follow.
    QualitySettings::Reset();
}

TEST_F(SceneComponents, ChildFlickerShowsEachChildAThirdOfTheTime) {
    auto* go = GameObject::Create("Lights");
    auto* t = go->AddComponent<ChildRandomToggle>();
    for (int i = 0; i < 3; ++i) t->childs.emplace_back(GameObject::Create("Bulb", go->transform()));
    auto run = [&] {
        // Seeding inside the run makes both runs draw the same sequence, so their counts can be
        // compared exactly.
        Random::InitState(42);
        std::vector<int> shown(3, 0);
        for (int n = 0; n < 3000; ++n) {
            t->Work();
            for (int i = 0; i < 3; ++i) shown[i] += t->childs[i]->activeSelf() ? 1 : 0;
        }
        t->Disable();
        return shown;
    };
    auto first = run();
    // 3000 draws over three children give about 1000 each. The standard deviation is near 26, so a
    // margin of 100 leaves wide room while still catching a skewed choice.
    for (int s : first) EXPECT_NEAR(s, 1000, 100);
    EXPECT_EQ(run(), first) << "the same seed draws the same";
    EXPECT_FALSE(t->IsInvoking("Work"));
}

TEST_F(SceneComponents, AddStringDecoratesAndFormatsTheLabel) {
    // With a front or end set, the label becomes front, space, text, space, end, so "x" and "y"
    // give "x y " with a trailing space; with both empty no spaces are added. {0,3} pads 7 on the
    // left to "  7", {1,-2} pads 8 on the right to "8 ", and {{}} prints as {}. An unclosed brace
    // or an index beyond the arguments leaves the text as written.
    struct Row {
        const char *front, *end, *text;
        std::vector<std::string> args;
        const char* shown;
    } rows[] = {
        {"x", "", "y", {}, "x y "},
        {"", "", "{0} of {1}", {"3", "5"}, "3 of 5"},
        {"Lap", "", "{0,3}|{1,-2}|{{}}", {"7", "8"}, "Lap   7|8 |{} "},
        {"", "", "{1} broken {", {"a", "b"}, "{1} broken {"},
        {"", "", "{2}", {"a"}, "{2}"},
    };
    for (auto& r : rows) {
        Runtime::Reset();
        LogCapture log;
        auto* go = GameObject::Create("Label");
        auto* text = go->AddComponent<UI::Text>();
        text->SetText(r.text);
        auto* a = go->AddComponent<AddString>();
        a->front = r.front;
        a->end = r.end;
        a->args = r.args;
        Seconds(0.2f);
        EXPECT_EQ(text->text(), r.shown) << r.text;
        // A row with arguments whose text comes out unchanged is one whose format was rejected,
        // which holds for the last two rows. Only these may log the message.
        bool malformed = std::string(r.shown) == r.text && !r.args.empty();
        EXPECT_EQ(log.Contains("is not a valid format"), malformed) << r.text;
    }
}

TEST_F(SceneComponents, ViewportColliderOnlyInsideTheView) {
    auto* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // orthographicSize is half the view's height, so half the width is that times the aspect
    // ratio.
    float halfWidth = 5 * cam->aspect();
    struct Row {
        float x;
        bool on;
    } rows[] = {{0, true}, {-halfWidth, false}, {-halfWidth + 0.01f, true}, {halfWidth + 1, false}};
    for (auto& r : rows) {
        auto* go = GameObject::Create("Coin", camGo->transform());
        go->transform()->SetPosition({r.x, 0, 10});
        // Added before ViewportCollider, which fills its coll field itself from the object it sits
        // on.
        go->AddComponent<BoxCollider>();
        auto* v = go->AddComponent<ViewportCollider>();
        Frames(1);
        EXPECT_EQ(v->coll->enabled(), r.on) << r.x;
    }
}
