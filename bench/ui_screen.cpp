// A screen of 300 widgets (cards with labels, buttons, sliders, toggles and flags in layout
// groups): the CPU cost of laying it out, building its draw list and queueing it on the 2D
// layer, per frame. The goal is 0.5 ms; the GPU's share is not in it.
#include <benchmark/benchmark.h>

#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/ui/UISystem.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Content::UIKit;

namespace {
// 300 widgets: 20 cards, each a background, a title, a button (with its caption), a slider,
// a toggle and a row of flags, 15 widgets a card.
int BuildScreen() {
    Content::GeneratedSprites::RegisterAll();
    auto* canvas = Content::UIKit::Canvas("Canvas");
    auto* grid = Node("Grid", canvas, {0, 0}, {1260, 700});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {240, 170};
    g->spacing = {10, 6};
    int widgets = 0;
    for (int c = 0; c < 20; ++c) {
        auto* card = Node("Card", grid, {0, 0}, {240, 170});
        Panel(card, Colors::panel);
        Label("Title", card, "Card <b>" + std::to_string(c) + "</b>", 20, {0, 62}, {200, 30});
        Button("Button", card, "Press", {-55, 20}, {110, 36});
        Content::UIKit::Slider("Slider", card, {0, -20}, 200, 0.5f);
        Content::UIKit::Toggle("Toggle", card, "On", {0, -50}, c % 2 == 0);
        auto* row = Node("Flags", card, {0, -76}, {220, 18});
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4;
        for (int f = 0; f < 5; ++f) {
            auto* flag = Node("Flag", row, {0, 0}, {26, 18});
            flag->AddComponent<Engine::UI::Image>()->sprite = Content::GeneratedSprites::Flag(f % 2 ? "TUR" : "DEU");
        }
        widgets += 15;
    }
    return widgets;
}
} // namespace

static void BM_UIScreenFrame(benchmark::State& state) {
    Runtime::Reset();
    SpriteBatchPresenter::InstallFontMetrics();
    UISystem::SetPresenter(nullptr);
    int widgets = BuildScreen();
    Runtime::Run(1);
    DrawList list;
    for (auto _ : state) {
        UISystem::LayoutAll();
        UISystem::Build(list);
        SpriteBatchPresenter::Present(list);
        benchmark::DoNotOptimize(SpriteBatch::QuadCount());
        SpriteBatch::Clear();
    }
    state.counters["widgets"] = widgets;
    state.counters["commands"] = static_cast<double>(list.commands.size());
    UISystem::SetPresenter(SpriteBatchPresenter::Present);
    Runtime::Reset();
}
BENCHMARK(BM_UIScreenFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
