// The cabin's own work in one frame (the driver's animator with its four IK goals, the cockpit
// animator, the windscreen easing and the dirt) in the CabinTest scene in rain; and frames per
// second of the whole CabinTest cockpit view in rain at 1280x720, offscreen.
// On llvmpipe run it with LP_NUM_THREADS=8 (set here when the caller has not).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <cstdlib>
#include <string>

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "game/race/HelperCockpit.h"
#include "game/race/HumanIK.h"
#include "game/race/VehicleDirt.h"

using namespace Engine;

static void BM_CabinUpdate(benchmark::State& state) {
    Runtime::Reset();
    Content::RegisterAll();
    SceneManager::LoadScene(Content::kCabinTest);
    Runtime::Run(120);  // in the cockpit, wipers running
    auto* ik = FindObjectOfType<Game::HumanIK>();
    auto* cockpit = FindObjectOfType<Game::HelperCockpit>();
    auto* dirt = FindObjectOfType<Game::VehicleDirt>();
    if (!ik || !cockpit || !dirt || !ik->animator || !cockpit->animCockpit) {
        state.SkipWithError("the cabin is not in the scene");
        return;
    }
    Animator* driver = ik->animator.Get();
    Animator* stalk = cockpit->animCockpit.Get();
    for (auto _ : state) {
        driver->Evaluate(1.0f / 60);
        stalk->Evaluate(1.0f / 60);
        cockpit->SetWindowShader();
        dirt->LateUpdate();
    }
    Runtime::Reset();
}
BENCHMARK(BM_CabinUpdate)->Unit(benchmark::kMicrosecond);

// glass 0 hides the window panes: the difference is what the weather on the glass costs.
static void BM_CabinTestFrame(benchmark::State& state) {
    if (!OpenBenchWindow(state)) return;
    Content::RegisterAll();
    SceneManager::LoadScene(Content::kCabinTest);
    for (int i = 0; i < 120; ++i) Runtime::Step();  // the cockpit view in rain, shaders warm
    if (state.range(0) == 0) {
        if (auto* cockpit = FindObjectOfType<Game::HelperCockpit>(true))
            for (auto& pane : cockpit->allWindows)
                if (pane) pane->SetEnabled(false);
    }
    Graphics::Finish();
    const int kBlock = 30;
    for (auto _ : state) {
        for (int i = 0; i < kBlock; ++i) Runtime::Step();
        Graphics::Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlock, benchmark::Counter::kIsRate);
    state.counters["draws"] = Graphics::stats().drawCalls;
    Runtime::Reset();
    Window::Close();
}
BENCHMARK(BM_CabinTestFrame)->ArgName("glass")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
