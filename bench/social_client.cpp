// The account client's costs: a signed register URL, reading a reply of 100 friends, and a
// signed GET to the local account server on loopback (TLS). Goals: 5 us, 200 us and a 5 ms median.
#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/net/Uri.h"
#include "social/Requests.h"
#include "social/Settings.h"
#include "tools/account-server/AccountServer.h"

using namespace Varnu::SocialApi;

namespace {

Settings Local(const std::string& host) {
    Settings s;
    s.serverURL = host;
    s.clientAndroidID = "roadvex-dev";
    s.clientSecretAndroid = "local-development-secret";
    s.gameCode = "roadvex";
    return s;
}

void BM_CreateUrlSignedRegister(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    BenchDataFolder folder;
    Engine::PlayerPrefs::SetString("social_device_id", "dev1");
    Settings::SetOverride(Local("social.example.test"));
    for (auto _ : state) {
        Values v = {{"email", "a@x.com"}, {"user_name", "racer1"}, {"password", "pw1234"}, {"first_name", "Ada"},
                    {"last_name", "Lee"}, {"birthday", "1990"}, {"gender", "female"}};
        benchmark::DoNotOptimize(SocialBase::CreateUrl("register", SocialBase::HTTPMethod::POST, false, false, &v));
    }
    Settings::SetOverride(std::nullopt);
}
BENCHMARK(BM_CreateUrlSignedRegister);

Engine::Net::WebResponse HundredFriends() {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < 100; ++i)
        items.push_back({{"user_id", i}, {"user_name", "racer" + std::to_string(i)}, {"full_name", "Racer Number " + std::to_string(i)},
                         {"gender", "female"}, {"email", "r" + std::to_string(i) + "@example.test"}, {"email_is_verified", true},
                         {"first_name", "Racer"}, {"last_name", "Number"}, {"birthday", "1990"}, {"num_of_profile_likes", 3},
                         {"num_of_feed_likes", 4}, {"is_suspended", false}, {"is_online", true}, {"country_code", "TR"}});
    nlohmann::ordered_json reply = {{"status", true}, {"data", {{"items", items}, {"total_count", 100}}}};
    Engine::Net::WebResponse response;
    response.statusCode = 200;
    response.body = reply.dump();
    return response;
}

// The records alone, from the parsed reply (what the goal is about).
void BM_ReadHundredFriends(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    StatusResponse status = SocialBase::GetStatusResponse(HundredFriends());
    for (auto _ : state) {
        MyFriendsResponse f;
        Friendship::ReadMyFriends(f, status.json);
        if (!f.friends || f.friends->size() != 100) state.SkipWithError("friends not read");
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_ReadHundredFriends)->Unit(benchmark::kMicrosecond);

// The whole reply: the envelope's depth check and parse, then the records.
void BM_ParseAndReadHundredFriends(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    auto response = HundredFriends();
    for (auto _ : state) {
        auto r = SocialBase::Read<MyFriendsResponse>(response, [](MyFriendsResponse& f, const OrderedJson& j) { Friendship::ReadMyFriends(f, j); });
        if (!r.friends || r.friends->size() != 100) state.SkipWithError("friends not read");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ParseAndReadHundredFriends)->Unit(benchmark::kMicrosecond);

// The local account server with the client pointed at it, and the signed request both benches send.
struct Loopback {
    BenchDataFolder folder;
    std::unique_ptr<AccountService::AccountServer> server;
    Engine::Net::WebClient client;
    Loopback() {
        Engine::Debug::SetEcho(false);
        AccountService::ServerConfig config;
        config.log = [](const std::string&) {};
        server = std::make_unique<AccountService::AccountServer>(config);
        Settings::SetOverride(Local(server->Host()));
        client.SetCaBundle(server->CaFile());
    }
    ~Loopback() { Settings::SetOverride(std::nullopt); }
    static Engine::Net::WebRequest CheckUserName() {
        Values v = {{"user_name", "nobody"}};
        std::string url = SocialBase::CreateUrl("check-user-name", SocialBase::HTTPMethod::GET, false, false, &v);
        for (auto& [k, value] : v) url += "&" + k + "=" + Engine::Net::Uri::Escape(value);
        return Engine::Net::WebRequest::Get(url, 5);
    }
};

// As the game sends it: through the client's queue, pumped like a frame, so connections stay open
// between requests.
void BM_SignedGetOnLoopback(benchmark::State& state) {
    Loopback loop;
    for (auto _ : state) {
        std::optional<Engine::Net::WebResponse> got;
        loop.client.Send(Loopback::CheckUserName(), [&](const Engine::Net::WebResponse& r) { got = r; });
        while (!got) {
            loop.client.Wait(5);
            loop.client.Pump();
        }
        if (!SocialBase::GetStatusResponse(*got).isSuccess) state.SkipWithError("request failed");
    }
}

// Sent blocking: a new handle, so a new connection and TLS handshake, each time.
void BM_SignedGetOnLoopbackBlocking(benchmark::State& state) {
    Loopback loop;
    for (auto _ : state) {
        auto r = loop.client.SendBlocking(Loopback::CheckUserName());
        if (!SocialBase::GetStatusResponse(r).isSuccess) state.SkipWithError("request failed");
    }
}

double Median(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}
BENCHMARK(BM_SignedGetOnLoopback)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics("median_", Median);
BENCHMARK(BM_SignedGetOnLoopbackBlocking)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics("median_", Median);

} // namespace

BENCHMARK_MAIN();
