// The core managers' costs: rebuilding 255 car saves, one wallet change with its save (the data
// folder on tmpfs, the flush off), and a second-run boot to the menu's arrival on the virtual
// clock. Goals: 2 ms, 300 us and 400 ms of wall time.
#include <benchmark/benchmark.h>

#include "BenchCatalogue.h"
#include "BenchDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/StSerializer.h"

namespace {

// Also no flush to disk, and no player record or objects left behind.
struct Folder : BenchDataFolder {
    Folder() {
        Engine::PlayerPrefs::Store().SetFlushToDisk(false);
        Game::Player::ForgetCache();
    }
    ~Folder() {
        Engine::Runtime::Reset();
        Game::Player::ForgetCache();
    }
};

void BM_LoadCarSaves255(benchmark::State& state) {
    Folder folder;
    Engine::Runtime::Reset();
    // Every car played once: its save sits in the player record.
    auto& record = Game::Player::ins();
    for (int id = 0; id < 255; ++id) record.mnCarSave[id] = Game::StSerializer::SerializeObj(BenchPlayedCar(id, id % 3 == 0));
    Game::Player::Save(false, false);
    auto* assets = BenchCatalogue(255);
    for (auto _ : state) {
        assets->LoadCarSaves();
        benchmark::DoNotOptimize(assets->carSaves->assets.size());
    }
    state.counters["cars"] = double(assets->carSaves->assets.size());
}
BENCHMARK(BM_LoadCarSaves255)->Unit(benchmark::kMicrosecond);

void BM_AddCashWithSave(benchmark::State& state) {
    Folder folder;
    Engine::Runtime::Reset();
    auto* wallet = Game::MnPlayer::ins();
    Engine::Runtime::Run(1);  // its start-up load
    int32_t amount = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wallet->AddCash(amount, false, 0, false));
        amount = -amount;
    }
}
BENCHMARK(BM_AddCashWithSave)->Unit(benchmark::kMicrosecond);

// From the start scene's load to the menu's arrival, terms already accepted.
void BM_BootToMenuSecondRun(benchmark::State& state) {
    Folder folder;
    Engine::Localization::LoadDefault();
    Game::Player::ins().Policy = true;
    Game::Player::Save(false, false);
    int frames = 0;
    for (auto _ : state) {
        Engine::Runtime::Reset();
        Game::Player::ForgetCache();
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::Store().SetFlushToDisk(false);
        Content::RegisterAll();
        Engine::SceneManager::LoadScene(Content::kStart);
        frames = 0;
        while (Game::MnLoader::loadedLevel != Content::kMainMenu && frames < 600) {
            Engine::Runtime::Step();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMenuSecondRun)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
