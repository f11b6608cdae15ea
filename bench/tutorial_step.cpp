// A tutorial step change: the shown step (arrow, highlight and message on one button) hides and
// the next (the same three on another button) shows, with the index saved and the frame that
// shows it. The idle frame of the same screen is measured beside it; the goal for the change
// (the difference) is 0.2 ms. The preference store skips the disk flush, as in the saves bench.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/tutorial/TutorialManagerBase.h"
#include "utilities/tutorial/TutorialStepBase.h"

using namespace Engine;
using namespace Content::UIKit;
using namespace Utilities::Tutorial;

namespace {

struct Screen {
    TutorialBase* part = nullptr;
    TutorialManagerBase* manager = nullptr;
};

Prefab Plain(const char* name, Vector2 size, bool texts) {
    return {name, [size, texts](GameObject& root) {
        UI::RectOf(&root)->sizeDelta = size;
        Panel(&root, Colors::accent);
        if (!texts) return;
        Node("Icon", &root, {-100, 0}, {30, 30})->AddComponent<UI::Image>();
        PlainLabel("Text", &root, "", 20, {20, 0}, {200, 50});
    }};
}

Screen Build() {
    Runtime::Reset();
    static auto dir = std::filesystem::temp_directory_path() / "roadvex-bench-tutorial";
    std::filesystem::remove_all(dir);
    DataFolder::SetPath(dir);
    PlayerPrefs::Reload();
    PlayerPrefs::Store().SetFlushToDisk(false);
    UI::SpriteBatchPresenter::InstallFontMetrics();
    UI::UISystem::SetPresenter(nullptr);
    Content::GeneratedSprites::RegisterAll();
    Screen s;
    ActivationBatch batch;
    auto* canvas = Content::UIKit::Canvas("Canvas");
    auto* overlays = Content::UIKit::Canvas("Overlays", 50);
    s.manager = GameObject::Create("Tutorials")->AddComponent<TutorialManagerBase>();
    s.manager->tutorials = {{"Bench", TutorialShowType::ShowAlways}};
    s.manager->activeTutorial = "Bench";
    s.manager->canvas = Ref<Transform>(overlays->transform());
    s.manager->arrowTemplate = Plain("Arrow", {50, 50}, false);
    s.manager->highlightTemplate = Plain("Highlight", {240, 80}, false);
    s.manager->messageTemplate = Plain("Message", {280, 60}, true);
    auto* a = Button("A", canvas, "A", {-200, 0}, {200, 60});
    auto* b = Button("B", canvas, "B", {200, 0}, {200, 60});
    auto* go = GameObject::Create("Part", canvas->transform());
    s.part = go->AddComponent<TutorialBase>();
    s.part->tutorialName = "Bench";
    s.part->id = "bench";
    for (auto* target : {a, b}) {
        auto* step = GameObject::Create("Step", go->transform())->AddComponent<TutorialStepBase>();
        Ref<UI::RectTransform> rt(UI::RectOf(target->gameObject()));
        step->showArrow = step->showHighlight = step->showMessage = true;
        step->arrowModule.target = step->highlightModule.target = step->messageModule.target = rt;
        step->arrowModule.placementType = PlacementType::Bottom;
        step->arrowModule.effect.floatEffect = true;
        step->messageModule.placementType = PlacementType::Right;
        step->messageModule.text = "Tap here.";
        step->trigger = TriggerType::ButonClick;
        step->AddButtonClickTrigger(target);
        s.part->steps.emplace_back(step);
    }
    return s;
}

} // namespace

static void BM_TutorialStepChange(benchmark::State& state) {
    Screen s = Build();
    Runtime::Run(30);  // the first step shows
    for (auto _ : state) {
        // Back to the first step whenever both have played, so every change is alike.
        if (s.part->activeRecord && s.part->activeRecord->curIndex >= 2) {
            s.part->steps[1]->Hide();
            s.part->activeRecord->curIndex = 0;
        }
        s.part->PlayNext();
        Runtime::Run(1);
    }
    state.SetLabel("change + frame");
}
BENCHMARK(BM_TutorialStepChange)->Unit(benchmark::kMicrosecond);

static void BM_TutorialIdleFrame(benchmark::State& state) {
    Build();
    Runtime::Run(30);
    for (auto _ : state) Runtime::Run(1);
    state.SetLabel("frame only");
}
BENCHMARK(BM_TutorialIdleFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
