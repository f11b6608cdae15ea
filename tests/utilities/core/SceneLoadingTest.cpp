/*
 * Follows a scene change from the first call to the finished target: SceneLoader opens a loading
 * scene, the LoadingScreen in it loads the target, and Fader darkens the picture in between if
 * fading is on. The fixture registers three small scenes and starts in TestFrom; building
 * TestLoading also installs a hook that records the labels shown. SetFade has to pick the path
 * before loading starts. The last two tests use Fader by itself.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "utilities/core/Fader.h"
#include "utilities/core/LoadingScreenBase.h"
#include "utilities/core/SceneLoader.h"
#include "utilities/core/SettingsManagerBase.h"

using namespace Engine;
using namespace Utilities;

namespace {
// Labels in the order they appeared, without repeats. It is global because the scene builder's
// hook fills it, and SetUp empties it so that no test sees another's labels.
std::vector<std::string> g_labels;

class SceneLoading : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_labels.clear();
        SceneLoader::loadingScene = "Loading";
        SceneLoader::targetScene.clear();
        SceneManager::RegisterScene(50, "TestFrom", [](Scene&) { GameObject::Create("From"); });
        SceneManager::RegisterScene(51, "TestTarget", [](Scene&) { GameObject::Create("Target"); });
        SceneManager::RegisterScene(52, "TestLoading", [](Scene&) {
            ActivationBatch batch;
            auto* go = GameObject::Create("LoadingScreen");
            auto* bar = GameObject::Create("Bar", go->transform())->AddComponent<UI::Slider>();
            auto* label = GameObject::Create("Percent", go->transform())->AddComponent<UI::Text>();
            auto* ls = go->AddComponent<LoadingScreen>();
            ls->progressBar = Ref<UI::Slider>(bar);
            ls->percentLoaded = Ref<UI::TextGraphic>(label);
            // The waits in the tests build on these two delays. Loading starts after 0.2 s and the
            // screen then stays for another 0.5 s, so it is still up at about 0.6 s and gone at
            // about 1.0 s.
            ls->fakeDelayBeforeStart = 0.2f;
            ls->fakeDelayAfterLoad = 0.5f;
            // Every label the screen shows, read once per frame.
            Ref<UI::Text> l(label);
            Runtime::AddHook(HookPhase::FrameEnd, [l] {
                // The hook goes on running after the loading scene has been closed, so the
                // reference is checked before the label is read.
                if (l && !l->text().empty() && (g_labels.empty() || g_labels.back() != l->text())) g_labels.push_back(l->text());
            });
        });
        SceneManager::LoadScene("TestFrom");
        Frames(1);
    }
    static void SetFade(bool on) {
        auto* m = SettingsManagerBase::ins();
        // The manager may have come up without settings; later code in the tests relies on this to
        // write through settingsAsset.
        if (!m->settingsAsset) m->settingsAsset = std::make_shared<SettingsBase>();
        m->settingsAsset->LoadingFade = on;
    }
    static bool Has(const char* name) { return GameObject::Find(name) != nullptr; }
};
} // namespace

TEST_F(SceneLoading, WithoutFadeOpensAtOnceAndShowsProgress) {
    SetFade(false);
    SceneLoader::Load("TestTarget", "TestLoading");
    Frames(1);
    EXPECT_TRUE(Has("LoadingScreen"));
    EXPECT_EQ(SceneLoader::targetScene, "TestTarget");
    auto* ls = FindObjectOfType<LoadingScreen>();
    ASSERT_NE(ls, nullptr);
    Seconds(0.3f);
    EXPECT_TRUE(ls->loadCompleted);
    Seconds(0.3f);
    EXPECT_TRUE(Has("LoadingScreen"));  // the after-load wait
    Seconds(0.4f);
    EXPECT_TRUE(Has("Target"));
    EXPECT_FALSE(Has("LoadingScreen"));
    // The engine's load goes 0, 0.3, 0.6, 0.9: the bar shows a third, two thirds, then the ready point once.
    EXPECT_EQ(g_labels, (std::vector<std::string>{"0%", "33%", "67%", "100%"}));
    EXPECT_FALSE(Fader::ins()->IsFading());
}

TEST_F(SceneLoading, WithFadeGoesBlackOpensLoadsAndFadesBack) {
    SetFade(true);
    SceneLoader::Load("TestTarget", "TestLoading");
    Frames(1);
    EXPECT_FALSE(Has("LoadingScreen"));  // fading out first
    EXPECT_TRUE(Fader::ins()->IsFading());
    Seconds(0.45f);
    EXPECT_TRUE(Has("LoadingScreen"));
    Seconds(2.5f);
    EXPECT_TRUE(Has("Target"));
    // The last stretch lets the fade back finish: the colour is then fully transparent and Fader
    // has disabled itself.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Fader::ins()->currentColor.a, 0);
    EXPECT_FALSE(Fader::ins()->enabled());
}

TEST_F(SceneLoading, NoTargetIsLoggedAndTheLoadingSceneStays) {
    SetFade(false);
    auto* m = SettingsManagerBase::ins();
    m->settingsAsset->DebugLog = true;
    LogCapture log;
    // Opening the loading scene directly bypasses SceneLoader::Load, so targetScene is still empty
    // from SetUp.
    SceneManager::LoadScene("TestLoading");
    Frames(3);
    EXPECT_TRUE(log.Contains("No scene to Load!!!"));
    EXPECT_TRUE(Has("LoadingScreen"));
}

using Fading = RoadvexTest::EngineTest;

TEST_F(Fading, ALaterFadeReplacesColoursAndAction) {
    int first = 0, second = 0;
    Fader* f = Fader::ins();
    f->FadeIn(1, [&] { ++first; });
    Seconds(0.5f);
    EXPECT_NEAR(f->currentColor.a, 0.5f, 0.05f);
    // The new fade starts from full alpha at once, not from the 0.5 reached so far.
    f->FadeOut(0.5f, [&] { ++second; });
    EXPECT_FLOAT_EQ(f->currentColor.a, 1);
    // The total is now 1.2 s, past the 1 s at which the first fade would have ended, so its
    // untouched counter shows that its action was dropped.
    Seconds(0.7f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(f->currentColor.a, 0);
    Frames(1);
    EXPECT_FALSE(f->enabled());  // nothing left to draw
}

TEST_F(Fading, ZeroDurationIgnoredUnscaledAndOncePerFrame) {
    int ran = 0;
    Fader* f = Fader::ins();
    // A fade without duration is ignored as a whole: the colour stays as it was and the action
    // never runs, not even later in this test.
    f->StartFadeTo(Color::red(), 0, [&] { ++ran; });
    Frames(2);
    EXPECT_FLOAT_EQ(f->currentColor.a, 0);
    Time::SetTimeScale(0);
    f->StartFadeTo(Color::red(), 1);
    Frames(30);  // half a second of frames, even with the game stopped
    EXPECT_NEAR(f->currentColor.a, 0.5f, 0.02f);
    EXPECT_EQ(f->currentColor.r, 1);
    EXPECT_TRUE(f->IsFading());
    EXPECT_EQ(ran, 0);
    // The overlay covers the screen with a margin, in front of other overlay drawing.
    const auto& cmds = UI::UISystem::LastDrawList().commands;
    ASSERT_FALSE(cmds.empty());
    // The last command is drawn on top. Starting at -2 and adding 4 to each size leaves a margin
    // of 2 on every side.
    EXPECT_EQ(cmds.back().rect, Rect(-2, -2, UI::UISystem::ScreenWidth() + 4.0f, UI::UISystem::ScreenHeight() + 4.0f));
}
