// The rooms server relaying 500 rooms of two players each: every player streams
// its car 10 times a second and sends 20 calls a second to the other. Reports the
// server thread's share of a core and the delay a call sees from the sender's
// hand-off to the receiver's handler (loopback, so nearly all of it is ours).
#include "engine/core/Log.h"
#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsClient.h"
#include "engine/rooms/RoomsServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <random>
#include <thread>
#include <time.h>
#include <vector>

using namespace Engine::Rooms;
using Clock = std::chrono::steady_clock;

namespace {

// Nanoseconds on the steady clock. Sender and receiver run in this one process, so a stamp taken
// by one player can be subtracted from the time read by the other.
int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// Both players of a room use this type, so they go through the five fields in the same order, with
// velocity between brake and nos.
struct Car : StreamObserver {
    float dir = 0.1f, gas = 1, brake = 0, nos = 0;
    Engine::Vector3 velocity{0, 0, 30};
    void OnSerializeView(ViewStream& s) override {
        s.Serialize(dir);
        s.Serialize(gas);
        s.Serialize(brake);
        s.Serialize(velocity);
        s.Serialize(nos);
    }
};

// Must stay at one address once built: the call handler captures `this`, and the views are handed
// pointers to the car states. That is why the players are held by unique_ptr in a vector that
// grows.
struct BenchPlayer {
    RoomsClient client;
    NetworkView scene, car1, car2;
    Car state1, state2;
    std::vector<int64_t>* delays = nullptr;
    const std::atomic<bool>* measuring = nullptr;
    int64_t nextCall = 0;
    uint64_t received = 0;

    explicit BenchPlayer(uint16_t port) {
        RoomsSettings s;
        s.port = port;
        s.sendRate = 20;
        s.serializationRate = 10;
        s.connectTimeoutMs = 20000;
        client.SetSettings(s);
        // The ids have to match on both clients of a room; 7 is also the id MaybeCall sends to.
        client.Views().Register(scene, 7);
        client.Views().Register(car1, 1001);
        client.Views().Register(car2, 2001);
        car1.Observe(&state1);
        car2.Observe(&state2);
        scene.OnCall("rTest", [this](const RemoteCall& c) {
            ++received;
            auto b = c.Arg<std::vector<uint8_t>>(0);
            // The size check guards the 8-byte copy below. Outside the measuring window a call is
            // counted in `received` but not timed.
            if (!b || b->size() != 8 || !delays || !measuring->load(std::memory_order_relaxed)) return;
            int64_t sent;
            std::memcpy(&sent, b->data(), 8);
            delays->push_back(NowNs() - sent);
        });
    }
    // Sends at most one call per pass, and none until the partner is in the room.
    void MaybeCall(int64_t now) {
        if (!client.InRoom() || client.RoomPlayerCount() < 2 || now < nextCall) return;
        // Steps from the planned time and not from `now`, so a late pass doesn't lower the rate: a
        // call due at 100 ms but sent at 103 ms is still followed by one due at 150 ms.
        nextCall += 50'000'000;  // 20 a second
        std::vector<uint8_t> stamp(8);
        int64_t t = NowNs();
        std::memcpy(stamp.data(), &t, 8);
        client.Call(7, "rTest", CallTarget::Others, false, {std::move(stamp)});
        // Pushes the call out at once, so that waiting for the client's next scheduled send isn't
        // counted as delay.
        client.SendOutgoingNow();
    }
};

// Services the players on the calling thread until `done` holds, or returns false once the time is
// up. `done` is tested after a full pass, so it sees what that pass brought in.
template <class Pred>
bool ServiceUntil(std::vector<std::unique_ptr<BenchPlayer>>& players, Pred done, double seconds) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        for (auto& p : players) p->client.Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

std::string RoomId(int r) {
    std::string id = std::to_string(r);
    id.insert(0, 1, 'r');
    return id;
}

// CPU time the thread has used, not time passed: 2 s and 500,000,000 ns give 2.5.
double ThreadCpuSeconds(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void BM_RoomsRelay(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int clientThreads = 6;
    const double seconds = 5.0;
    Engine::Debug::SetEcho(false);  // one line per room event would drown the figures

    for (auto _ : state) {
        ServerSettings settings;
        // Two players a room and 16 to spare: 500 rooms give 1,016.
        settings.maxPeers = static_cast<size_t>(rooms) * 2 + 16;
        settings.maxPeersPerAddress = settings.maxPeers;  // every player is on 127.0.0.1
        settings.maxConnectingPerAddress = settings.maxPeers;
        RoomsServer server(settings);
        if (!server.Start()) {
            state.SkipWithError("server did not start");
            return;
        }
        std::atomic<bool> stop{false};
        std::thread serverThread([&] { server.Run(stop); });
        clockid_t serverClock;
        pthread_getcpuclockid(serverThread.native_handle(), &serverClock);
        pthread_setname_np(serverThread.native_handle(), "rooms-server");

        std::vector<std::unique_ptr<BenchPlayer>> players;
        for (int i = 0; i < rooms * 2; ++i) {
            players.push_back(std::make_unique<BenchPlayer>(server.Port()));
            players.back()->client.ConnectUsingSettings("bench");
        }
        bool ok = ServiceUntil(players, [&] {
            return std::all_of(players.begin(), players.end(), [](auto& p) { return p->client.IsConnectedAndReady(); });
        }, 30);
        for (int r = 0; ok && r < rooms; ++r) {
            RoomOptions o;
            o.customProperties = {{"roomID", RoomId(r)}};
            players[2 * r]->client.CreateRoom(o);
        }
        // The rooms must exist before the second players look for them by roomID. Player 2r
        // creates room r and player 2r + 1 joins it.
        ok = ok && ServiceUntil(players, [&] {
            for (int r = 0; r < rooms; ++r)
                if (!players[2 * r]->client.InRoom()) return false;
            return true;
        }, 30);
        for (int r = 0; ok && r < rooms; ++r)
            players[2 * r + 1]->client.JoinRandomRoom({{"roomID", RoomId(r)}}, 2);
        ok = ok && ServiceUntil(players, [&] {
            return std::all_of(players.begin(), players.end(), [](auto& p) { return p->client.RoomPlayerCount() == 2; });
        }, 30);
        if (!ok) {
            // The thread must be joined before returning, since destroying a joinable std::thread
            // ends the program.
            stop = true;
            serverThread.join();
            state.SkipWithError("players did not meet");
            return;
        }

        // Each client thread services its own share of players.
        std::vector<std::vector<int64_t>> delays(clientThreads);
        std::atomic<bool> measuring{false}, done{false};
        std::mt19937 rng(3);
        int64_t start = NowNs();
        for (size_t i = 0; i < players.size(); ++i) {
            // The same remainder picks the thread that services the player: player 8 writes to
            // list 2 and is serviced by thread 2. With one writer per list, the handlers need no
            // lock.
            players[i]->delays = &delays[i % clientThreads];
            players[i]->measuring = &measuring;
            // Spreads the first calls over one 50 ms period so they don't arrive in a burst; the
            // fixed seed repeats the same spread.
            players[i]->nextCall = start + static_cast<int64_t>(rng() % 50'000'000);
        }
        std::vector<std::thread> threads;
        for (int t = 0; t < clientThreads; ++t) {
            threads.emplace_back([&, t] {
                while (!done) {
                    int64_t now = NowNs();
                    for (size_t i = static_cast<size_t>(t); i < players.size(); i += clientThreads) {
                        players[i]->MaybeCall(now);
                        players[i]->client.Service();
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));  // warm up
        auto before = server.Counters();
        double cpu0 = ThreadCpuSeconds(serverClock);
        auto wall0 = Clock::now();
        measuring = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        // Read while the server thread is still running, because its clock id is no longer valid
        // after the join.
        double cpu1 = ThreadCpuSeconds(serverClock);
        auto wall1 = Clock::now();
        auto after = server.Counters();
        measuring = false;
        done = true;
        // The delay lists may be merged without a lock only after these joins.
        for (auto& t : threads) t.join();
        stop = true;
        serverThread.join();

        std::vector<int64_t> all;
        for (auto& d : delays) all.insert(all.end(), d.begin(), d.end());
        std::sort(all.begin(), all.end());
        // Picks a sorted sample by rank, rounding down, and turns ns into us: with 200 samples,
        // 0.99 * 199 = 197.01 takes index 197. Without samples it gives 0.
        auto pct = [&](double p) { return all.empty() ? 0.0 : all[static_cast<size_t>(p * (all.size() - 1))] / 1000.0; };
        double wall = std::chrono::duration<double>(wall1 - wall0).count();
        // 1.25 CPU seconds over 5 s of wall time reads as 0.25 of a core.
        state.counters["server_cores"] = (cpu1 - cpu0) / wall;
        state.counters["delay_median_us"] = pct(0.5);
        state.counters["delay_p99_us"] = pct(0.99);
        state.counters["msgs_in_per_s"] = (after.messagesIn - before.messagesIn) / wall;
        state.counters["msgs_out_per_s"] = (after.messagesOut - before.messagesOut) / wall;
        // Not reduced by `before`, unlike the two rates above, so this also takes in the time
        // before the window.
        state.counters["dropped"] = static_cast<double>(after.dropped + after.refused);
        state.counters["calls_timed"] = static_cast<double>(all.size());
        uint64_t streams = 0;
        for (auto& p : players) streams += p->client.Statistics().streamsReceived;
        state.counters["streams_received"] = static_cast<double>(streams);
        server.Stop();
    }
}

// One room shows the floor of the measurement (loopback and polling) for comparison.
BENCHMARK(BM_RoomsRelay)->Arg(1)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
