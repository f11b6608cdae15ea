// One frame of the main menu, as the CPU pays for it: the frame's updates and tasks, then the
// layout, the draw list and the 2D queue (no GPU). Once on the main screen and once with the
// flag picker open (51 flags). The goal is 1 ms a frame each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchDataFolder.h"
#include "content/Content.h"
#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/ui/UISystem.h"
#include "game/core/Player.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
void ToTheMenu(const std::string& extra) {
    ::setenv("LANG", "en_US.UTF-8", 1);
    Runtime::Reset();
    Game::Player::ForgetCache();
    Localization::LoadDefault();
    Content::RegisterAll();
    SceneManager::LoadScene(Content::kStart);
    std::vector<InputScript::Line> lines;
    std::string error;
    InputScript::Parse("1.6 click ContinueButton\n4.5 click PopupAccept\n" + extra, "bench", lines, error);
    InputScript::Play(std::move(lines));
    Runtime::Advance(7);
}

void MenuFrame(benchmark::State& state, const std::string& extra) {
    BenchDataFolder folder;
    ToTheMenu(extra);
    UISystem::SetPresenter(nullptr);
    DrawList list;
    for (auto _ : state) {
        Runtime::Step();
        UISystem::LayoutAll();
        UISystem::Build(list);
        SpriteBatchPresenter::Present(list);
        benchmark::DoNotOptimize(SpriteBatch::QuadCount());
        SpriteBatch::Clear();
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["active"] = SceneManager::GetActiveScene() && SceneManager::GetActiveScene()->name() == "MainMenu";
    UISystem::SetPresenter(SpriteBatchPresenter::Present);
    InputScript::Stop();
    Runtime::Reset();
    Game::Player::ForgetCache();
}
} // namespace

static void BM_MenuFrameMainScreen(benchmark::State& state) { MenuFrame(state, ""); }
static void BM_MenuFrameFlagPicker(benchmark::State& state) { MenuFrame(state, "5 click btn_Main_Flags\n"); }
BENCHMARK(BM_MenuFrameMainScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameFlagPicker)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
