// The social screens' costs on the real canvas content builds: filling the friends tab with 100
// rows from an answer (goal 10 ms), and a frame of UI work with the score board open on 20 scores
// (layout, draw list and queueing on the 2D layer; goal 0.5 ms). No server: the answers are made
// here, and the screens' own requests go to a closed port and fail at once.
#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"

#include <chrono>

#include "content/social/SocialOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/net/WebClient.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/ui/UISystem.h"
#include "social/Extensions.h"
#include "social/Settings.h"
#include "social/UI/CanvasFriends.h"
#include "social/UI/CanvasScoreBoard.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

using namespace Varnu::SocialApi;
using UI::SocialCanvas;

namespace {

struct SocialBench {
    BenchDataFolder folder;
    VarnuSocial* social = nullptr;
    SocialCanvas* ui = nullptr;
    SocialBench() {
        Engine::Runtime::Reset();
        Engine::UI::SpriteBatchPresenter::InstallFontMetrics();
        Engine::PlayerPrefs::SetString("social_device_id", "bench");
        Settings s;
        s.serverURL = "127.0.0.1:9";  // nothing listens: a request fails without waiting
        s.clientAndroidID = "bench";
        s.clientSecretAndroid = "bench";
        s.gameCode = "roadvex";
        s.scoreBoard = "world";
        Settings::SetOverride(s);
        Content::SocialOverlays::Install();
        social = VarnuSocial::ins();
        ui = social->socialUI.Get();
        social->isAuthenticated = true;
        social->user.user_id = 7;
    }
    ~SocialBench() {
        Settings::SetOverride(std::nullopt);
        Engine::Runtime::Reset();
    }
    // Frames until `done`, giving the failing requests their moment.
    void Until(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Engine::Net::WebClient::Main().Wait(2);
            Engine::Runtime::Step();
        }
    }
};

void BM_FriendsTabHundredRows(benchmark::State& state) {
    SocialBench b;
    // The add tab opens without asking the service; then the friends tab is shown by hand.
    b.social->ShowFriends(2);
    Engine::Runtime::Run(30);
    auto* screen = b.ui->CanvasFriends();
    auto* button = Extensions::FindObject(b.ui->canvas_Friends.Get(), "btn_Friends_Friends");
    screen->ActiveTab(button, Extensions::FindObject(b.ui->canvas_Friends.Get(), "tab_Friends_1"));
    MyFriendsResponse answer;
    answer.status.isSuccess = true;
    answer.total_count = 100;
    answer.friends.emplace();
    for (int i = 0; i < 100; ++i) {
        AuthResponse::User u;
        u.user_id = 100 + i;
        u.user_name = "racer" + std::to_string(i);
        u.full_name = "Racer Number " + std::to_string(i);
        u.is_online = i % 3 == 0;
        u.country_code = "TR";
        answer.friends->push_back(u);
    }
    auto* content = screen->friendsList().content.Get();
    for (auto _ : state) {
        screen->ShowFriends(answer);
        Engine::UI::UISystem::LayoutAll();
        state.PauseTiming();
        if (content->transform()->childCount() != 100) state.SkipWithError("the tab did not get 100 rows");
        Extensions::DeleteAllChildren(content->transform());
        Engine::Runtime::Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FriendsTabHundredRows)->Unit(benchmark::kMillisecond);

void BM_ScoreBoardFrameTwentyRows(benchmark::State& state) {
    SocialBench b;
    b.social->ShowScoreBoard("world");
    auto* board = b.ui->canvas_ScoreBoard->GetComponent<UI::CanvasScoreBoard>();
    // Its own score request fails first; then the board gets 20 scores.
    b.Until([&] { return board->scoreList().loading && !board->scoreList().loading->activeSelf(); });
    ScoreResponse answer;
    answer.status.isSuccess = true;
    answer.scores.emplace();
    for (int i = 0; i < 20; ++i) {
        ScoreResponse::Score s;
        s.score = 100000 - 1000 * i;
        s.user.user_id = 10 + i;
        s.user.user_name = "racer" + std::to_string(i);
        s.country_code = i % 2 ? "TR" : "DE";
        answer.scores->push_back(s);
    }
    board->ShowScores(answer);
    Engine::Runtime::Run(60);  // fades and flag loads settle
    Engine::UI::UISystem::SetPresenter(nullptr);
    Engine::UI::DrawList list;
    for (auto _ : state) {
        Engine::UI::UISystem::LayoutAll();
        Engine::UI::UISystem::Build(list);
        Engine::UI::SpriteBatchPresenter::Present(list);
        benchmark::DoNotOptimize(Engine::SpriteBatch::QuadCount());
        Engine::SpriteBatch::Clear();
    }
    state.counters["rows"] = double(board->scoreList().content->transform()->childCount());
    state.counters["commands"] = double(list.commands.size());
    Engine::UI::UISystem::SetPresenter(Engine::UI::SpriteBatchPresenter::Present);
}
BENCHMARK(BM_ScoreBoardFrameTwentyRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
