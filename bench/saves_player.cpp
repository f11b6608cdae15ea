// The player record's save path (to JSON, seal, atomic write without the disk flush) and its
// load path (read, open, parse). Goal: each at most 200 us.
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/AssetCarSave.h"
#include "game/core/LevelSave.h"
#include "game/core/Player.h"
#include "game/core/PlayerSave.h"
#include "game/core/StSerializer.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Folder = BenchDataFolder;

// A record as a player has it after a while: wallet, career and a dozen cars inside.
void FillRecord() {
    Game::Player::ForgetCache();
    auto& p = Game::Player::ins();
    Game::PlayerSave wallet;
    wallet.nick = "GS123456";
    p.mnPlayerSave = Game::StSerializer::SerializeObj(wallet);
    Game::LevelSave levels;
    levels.unlocked = std::vector<bool>(60, true);
    levels.score = std::vector<int32_t>(60, 12345);
    p.mnLevelSave = Game::StSerializer::SerializeObj(levels);
    for (uint8_t id = 0; id < 12; ++id) {
        Game::AssetCarSave car(id);
        car.owned = true;
        car.wheels = std::vector<bool>(10, true);
        car.colors = std::vector<bool>(16, false);
        car.upgrades = std::vector<float>{1, 2, 3};
        p.mnCarSave[id] = Game::StSerializer::SerializeObj(car);
    }
    for (int i = 0; i < 8; ++i) p.FirstRuns.push_back("Tutorial-" + std::to_string(i));
    Game::Player::Save(false, false);
}

void BM_PlayerSave(benchmark::State& state) {
    Folder folder;
    Engine::PlayerPrefs::Store().SetFlushToDisk(false);
    FillRecord();
    for (auto _ : state) {
        Game::Player::ins().Coin += 1;
        Game::Player::Save(false, false);
    }
    state.counters["record_bytes"] = double(Engine::PlayerPrefs::Store().GetSecureString("SaveData").size());
}
BENCHMARK(BM_PlayerSave)->Unit(benchmark::kMicrosecond);

void BM_PlayerLoad(benchmark::State& state) {
    Folder folder;
    Engine::PlayerPrefs::Store().SetFlushToDisk(false);
    FillRecord();
    for (auto _ : state) {
        // A cold start: the preference file is read and opened, then the record parsed.
        Game::Player::ForgetCache();
        Engine::PlayerPrefs::Reload();
        benchmark::DoNotOptimize(Game::Player::ins().Coin);
    }
}
BENCHMARK(BM_PlayerLoad)->Unit(benchmark::kMicrosecond);

// The same save into a folder on the disk, the flush still off.
void BM_PlayerSaveDiskFolder(benchmark::State& state) {
    Folder folder(true);
    Engine::PlayerPrefs::Store().SetFlushToDisk(false);
    FillRecord();
    for (auto _ : state) {
        Game::Player::ins().Coin += 1;
        Game::Player::Save(false, false);
    }
}
BENCHMARK(BM_PlayerSaveDiskFolder)->Unit(benchmark::kMicrosecond);

// The save as the game does it, with the flush to disk; for comparison, not held to the goal.
void BM_PlayerSaveFlushed(benchmark::State& state) {
    Folder folder(true);
    FillRecord();
    for (auto _ : state) {
        Game::Player::ins().Coin += 1;
        Game::Player::Save(false, false);
    }
}
BENCHMARK(BM_PlayerSaveFlushed)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
