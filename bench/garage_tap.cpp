// A garage tap: a body button's AutoSelect (marks, working copy, preview car rebuilt from the
// catalogue, performance panel) over the garage scene's content. Goal: 2 ms.
#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"

#include "content/Content.h"
#include "content/scenes/garage/GarageScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/MnAssets.h"
#include "game/frontend/ButtonBody.h"
#include "game/frontend/GridBody.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/PowersPanel.h"

namespace {

void BM_GarageTap(benchmark::State& state) {
    BenchDataFolder folder;
    Engine::PlayerPrefs::Store().SetFlushToDisk(false);
    Game::Player::ForgetCache();
    Engine::Runtime::Reset();
    Content::RegisterAll();
    Game::MnPlayer::ins();
    Engine::Runtime::Run(1);
    auto handles = Content::BuildGarage({.openGarage = true});
    Engine::Runtime::Run(2);
    handles.ui->OpenGarage();
    Engine::Runtime::Run(2);  // the body grid makes its buttons once it first shows
    auto& buttons = handles.ui->gridBody->buttons;
    if (buttons.empty()) {
        auto* a = Game::MnAssets::Find();
        std::string why = std::string("no body buttons; assets ") + (a ? "yes" : "no") + " parts " +
                          (a && a->dbParts ? std::to_string(a->dbParts->db0.size()) : "none") + " prefab " +
                          (handles.ui->gridBody->buttonPrefab ? "yes" : "no");
        state.SkipWithError(why.c_str());
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        // Alternate bodies so every tap really rebuilds the preview.
        auto& b = buttons[i++ % buttons.size()];
        b->AutoSelect();
        handles.ui->powersPanel->Set();
    }
    Engine::Runtime::Reset();
    Game::Player::ForgetCache();
}
BENCHMARK(BM_GarageTap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
