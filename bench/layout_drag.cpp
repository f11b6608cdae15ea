// One pointer move of a drag in the layout editor with six controls on the HUD: the hit test,
// the drag notice, the move and the edge pins. The goal is 10 us.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "utilities/ui/UIDraggable.h"
#include "utilities/ui/UIDraggableManager.h"

using namespace Engine;

// Measures the whole path of a pointer move through the event system. The press and the first move
// happen before the loop, so each timed move continues a drag already under way.
static void BM_LayoutDragEvent(benchmark::State& state) {
    Runtime::Reset();
    UI::UISystem::SetPresenter(nullptr);
    UI::UISystem::SetScreenSize(1280, 720);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    canvas->AddComponent<UI::GraphicRaycaster>();
    auto* hud = GameObject::Create("Hud", canvas->transform());
    UI::RectOf(hud)->Stretch();
    auto* layout = hud->AddComponent<Utilities::UI::UIDraggableManager>();
    // Set before the first frame runs; edit mode is switched on by hand below, once the controls
    // exist.
    layout->autoInit = false;
    for (int i = 0; i < 6; ++i) {
        auto* go = GameObject::Create("Control" + std::to_string(i), hud->transform());
        auto* rt = UI::RectOf(go);
        // Centres run from -500 to 500 in steps of 200. With controls 120 wide that leaves gaps of
        // 80, so a press at one centre lands on one control only.
        rt->anchoredPosition = {-500.0f + i * 200, -200};
        rt->sizeDelta = {120, 120};
        go->AddComponent<UI::Image>();
        go->AddComponent<UI::Button>();
        go->AddComponent<Utilities::UI::UIDraggable>()->id = "control-" + std::to_string(i);
    }
    Runtime::Run(1);
    layout->EditMode(true);
    Vector2 at = UI::EventSystem::CenterOf(GameObject::Find("Canvas/Hud/Control2"));
    UI::EventSystem::PointerDown(at);
    UI::EventSystem::PointerMove(at + Vector2(10, 0));  // past the drag threshold
    float x = 0;
    for (auto _ : state) {
        // Back and forth across the right edge, so pins are set and released.
        x = x > 900 ? 0 : x + 37;
        UI::EventSystem::PointerMove(at + Vector2(x, -x * 0.2f));
    }
    UI::EventSystem::PointerUp(at);
}
BENCHMARK(BM_LayoutDragEvent)->Unit(benchmark::kMicrosecond);

// Calls the drag handlers directly with a hand-filled event, with no raycaster, manager or other
// controls. The difference from the benchmark above shows what the event route and the layout's
// other parts add.
static void BM_LayoutDragHandlerOnly(benchmark::State& state) {
    Runtime::Reset();
    UI::UISystem::SetScreenSize(1280, 720);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    auto* hud = GameObject::Create("Hud", canvas->transform());
    UI::RectOf(hud)->Stretch();
    auto* go = GameObject::Create("Control", hud->transform());
    UI::RectOf(go)->sizeDelta = {120, 120};
    auto* d = go->AddComponent<Utilities::UI::UIDraggable>();
    Runtime::Run(1);
    UI::PointerEventData e;
    // The middle of the 1280x720 screen. The positions sent in the loop are offsets from this same
    // point, as in a real drag.
    e.pressPosition = {640, 360};
    d->OnBeginDrag(e);
    float x = 0;
    for (auto _ : state) {
        x = x > 900 ? 0 : x + 37;
        e.position = {640 + x, 360 + x * 0.2f};
        d->OnDrag(e);
    }
}
BENCHMARK(BM_LayoutDragHandlerOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
