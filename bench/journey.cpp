// The game as a player meets it, measured on Mesa's software renderer (LP_NUM_THREADS=8):
// BM_RaceFrameRendered: one frame of a race at 1280x720 with 60 live traffic cars, a storm's
// rain, the HUD and the cockpit camera; goal at least 60 frames per second. Its peak_rss_MB is
// the process's peak resident memory after the race ran; goal under 400 MB.
// BM_ColdStartToMenu: a new process from exec to an interactive main menu on the real clock,
// with an offscreen window, on a data folder that has seen the terms; goal under 1.5 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchRace.h"
#include "BenchWindow.h"
#include "content/scenes/ShowroomScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Window.h"
#include "game/core/MnLoader.h"
#include "game/frontend/MnUiMain.h"
#include "game/race/MnMainCam.h"

using namespace Engine;

namespace {

double PeakRssMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void BM_RaceFrameRendered(benchmark::State& state) {
    if (!OpenBenchWindow(state)) return;
    Content::SetShowroomLook("14.5,Storm");
    BenchRace::Start("Endless", [] { Graphics::Install(); });
    Time::SetFixedDeltaTime(Runtime::Options().frameInterval);
    int next = 0;
    BenchRace::KeepSixty(next);
    for (int i = 0; i < 60; ++i) Runtime::Step();
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchRace::KeepSixty(next);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        Runtime::Step();
        Graphics::Finish();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Frames per wall second: the rasteriser's threads do most of the work, off this one's CPU time.
    state.counters["fps"] = wall > 0 ? double(state.iterations()) / wall : 0;
    state.counters["cars"] = Game::TrafficSpawner::Find()->LiveVehicles();
    state.counters["draw_calls"] = Graphics::stats().drawCalls;
    state.counters["peak_rss_MB"] = PeakRssMB();
    Content::ForgetChosenLook();
    Runtime::Reset();
    Window::Close();
}
BENCHMARK(BM_RaceFrameRendered)->Unit(benchmark::kMillisecond)->MinTime(5);

// `arrived`: the menu scene is there behind the loading screen; otherwise the screen has gone too.
bool MenuReady(bool arrived) {
    auto* scene = SceneManager::GetActiveScene();
    if (!scene || scene->name() != "MainMenu") return false;
    auto* menu = Game::MnUiMain::Find();
    if (arrived) return menu != nullptr;
    auto* loader = FindObjectOfType<Game::MnLoader>(true);
    return menu && menu->refMain && menu->refMain->activeInHierarchy() &&
           !(loader && loader->loadingScreen && loader->loadingScreen->activeInHierarchy());
}

// The child: the game's own start on the real clock, leaving the moment the menu takes taps.
[[noreturn]] void ColdStartChild(const char* dataDir, bool arrived) {
    setenv("LP_NUM_THREADS", "8", 0);
    Debug::SetEcho(false);
    RuntimeOptions ro;
    ro.clock = ClockMode::Real;
    Runtime::Reset(ro);
    DataFolder::SetPath(dataDir);
    WindowOptions wo;
    wo.offscreen = true;
    if (!Window::Open(wo, nullptr)) _exit(3);
    Graphics::Install();
    AudioSystem::Open(AudioBackend::Null);
    Content::RegisterAll();
    Localization::LoadDefault();
    SceneManager::LoadScene(Content::kStart);
    auto start = std::chrono::steady_clock::now();
    bool tapped = false;
    while (!MenuReady(arrived)) {
        if (!Runtime::Step() || std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) _exit(4);
        // A first start waits for the terms: the untimed run that prepares the folder taps them.
        if (!tapped && UI::EventSystem::ClickByName("ContinueButton")) tapped = true;
    }
    _exit(tapped ? 1 : 0);
}

int Spawn(const std::string& self, const std::string& dir, bool arrived = false) {
    pid_t pid = fork();
    if (pid == 0) {
        execl(self.c_str(), self.c_str(), arrived ? "--cold-start-arrival" : "--cold-start-child", dir.c_str(), static_cast<char*>(nullptr));
        _exit(5);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Arg 0: to the interactive menu; 1: to the menu's arrival behind the loading screen, which
// then stays its fixed 1.2 s (and the start scene waits its 1 s before loading).
void BM_ColdStartToMenu(benchmark::State& state) {
    bool arrived = state.range(0) == 1;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string dir = "/tmp/roadvex-bench-coldstart";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The first start accepts the terms and takes the day's bonus; the timed ones are returning players.
    if (Spawn(self, dir) != 1) return state.SkipWithError("the first start did not reach the menu");
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        int rc = Spawn(self, dir, arrived);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (rc != 0) return state.SkipWithError(("the start did not reach the menu, exit " + std::to_string(rc)).c_str());
    }
}
BENCHMARK(BM_ColdStartToMenu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--cold-start-child") == 0) ColdStartChild(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "--cold-start-arrival") == 0) ColdStartChild(argv[2], true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
