// The service adapters' costs: one custom analytics event with four parameters, through the
// wrapper to its line on disk (goal 50 us), and applying another phone's cloud copy of the
// player record: parse, build check, backup, SetPlayer, the wallet's reload and 20 car saves
// rebuilt (goal 2 ms).
#include <benchmark/benchmark.h>

#include "BenchCatalogue.h"
#include "BenchDataFolder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Services.h"
#include "engine/serialization/JsonRecord.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/StSerializer.h"
#include "services/FB.h"
#include "services/SocialManager.h"

namespace {

struct Folder : BenchDataFolder {
    Folder() {
        Engine::PlayerPrefs::Store().SetFlushToDisk(false);
        Game::Player::ForgetCache();
        Engine::Runtime::Reset();
        Engine::Sdk::Services::Reset();
    }
    ~Folder() {
        Engine::Runtime::Reset();
        Engine::Sdk::Services::Reset();
        Game::Player::ForgetCache();
    }
};

void BM_LogCustomEvent4(benchmark::State& state) {
    Folder folder;
    auto* fb = Services::FB::ins();
    Engine::Runtime::Run(3);  // the dependency check answers
    auto* analytics = fb->analytics();
    if (!fb->firebaseInitialized || !analytics) {
        state.SkipWithError("analytics did not start");
        return;
    }
    for (auto _ : state) {
        analytics->LogCustomEvent("StoreSection", {{"section", "cash"}, {"product_id", "cash_pack_2"},
                                                  {"price", 4.99}, {"count", 3}});
    }
}
BENCHMARK(BM_LogCustomEvent4)->Unit(benchmark::kMicrosecond);

void BM_ApplyCloudCopy20Cars(benchmark::State& state) {
    Folder folder;
    auto* assets = BenchCatalogue(20);
    Game::MnPlayer::ins();
    auto* social = Engine::GameObject::Create("Social")->AddComponent<Services::SocialManager>();
    Engine::Runtime::Run(1);
    // The other phone's record: 20 cars played, some progress.
    Game::Player other;
    other.Coin = 900;
    other.Level = 12;
    for (int id = 0; id < 20; ++id) other.mnCarSave[id] = Game::StSerializer::SerializeObj(BenchPlayedCar(id, id % 2 == 0));
    const std::string text = Engine::JsonRecord::ToText(other);
    Engine::Sdk::SavedGameMetadata game{"GameData", {}, true};
    for (auto _ : state) {
        state.PauseTiming();
        Engine::PlayerPrefs::SetString(Services::SocialManager::kDigestKey, "");  // never our own copy
        state.ResumeTiming();
        social->OnSavedGameRead(game, text, "");
    }
    state.counters["cars"] = double(assets->carSaves->assets.size());
}
BENCHMARK(BM_ApplyCloudCopy20Cars)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
