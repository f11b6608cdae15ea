#include "engine/rooms/RoomsSoak.h"

#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <pthread.h>
#include <thread>
#include <time.h>
#include <vector>

namespace Engine::Rooms {
namespace {

using Clock = std::chrono::steady_clock;

int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

double MemoryMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024.0;
    return 0;
}

double ThreadCpuSeconds(pthread_t thread) {
    clockid_t id;
    if (pthread_getcpuclockid(thread, &id) != 0) return 0;
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

RoomsSettings ClientSettings(uint16_t port, int timeoutMs) {
    RoomsSettings s;
    s.port = port;
    s.gameVersion = "soak";
    s.connectTimeoutMs = timeoutMs;
    return s;
}

// One side of the live pair: stamps its calls and times the other's.
struct PairPlayer {
    RoomsClient client;
    NetworkView scene;
    std::vector<double> delaysMs;
    uint64_t sent = 0;

    explicit PairPlayer(uint16_t port) : client(ClientSettings(port, 5000)) {
        client.Views().Register(scene, 7);
        scene.OnCall("rTest", [this](const RemoteCall& c) {
            auto stamp = c.Arg<std::vector<uint8_t>>(0);
            if (!stamp || stamp->size() != sizeof(int64_t)) return;
            int64_t at;
            std::memcpy(&at, stamp->data(), sizeof at);
            delaysMs.push_back(static_cast<double>(NowNs() - at) / 1e6);
        });
    }
    void Call() {
        std::vector<uint8_t> stamp(sizeof(int64_t));
        int64_t now = NowNs();
        std::memcpy(stamp.data(), &now, sizeof now);
        if (client.Call(7, "rTest", CallTarget::Others, false, {std::move(stamp)})) ++sent;
        client.SendOutgoingNow();
    }
};

// A newcomer that notes when its connect failed.
struct Probe : RoomsListener {
    RoomsClient client;
    bool failed = false;
    explicit Probe(RoomsSettings s) : client(std::move(s)) { client.AddListener(this); }
    ~Probe() override { client.RemoveListener(this); }
    void OnDisconnected(const std::string&) override { failed = true; }
};

template <class Pred>
bool ServiceUntil(const std::vector<RoomsClient*>& clients, Pred done, double seconds) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        for (auto* c : clients) c->Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

std::string Fixed(double v, int decimals = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace

std::string SoakFigures::Summary() const {
    return "pair: " + std::to_string(pairCalls) + "/" + std::to_string(pairCallsSent) + " calls, p99 " +
           Fixed(pairP99Ms) + " ms, max " + Fixed(pairMaxMs) + " ms" + (pairStayedConnected ? "" : ", lost") +
           "; connects: " + std::to_string(probes - probesFailed) + "/" + std::to_string(probes) + ", median " +
           Fixed(connectP50Ms) + " ms, max " + Fixed(connectMaxMs) + " ms; memory " + Fixed(startMemoryMb) + " -> " +
           Fixed(peakMemoryMb) + " MB peak; server " + Fixed(serverCpuShare * 100) + " % of a core; refused " +
           std::to_string(counters.connectsRefused) + " connects, timed out " + std::to_string(counters.connectsTimedOut) +
           " handshakes; cut off " + std::to_string(counters.silentCutOff) + " silent, " +
           std::to_string(counters.slowCutOff) + " not reading; " + std::to_string(counters.cacheRefused) +
           " buffered calls refused, " + std::to_string(counters.cachedBytes / 1024) + " KB held";
}

SoakFigures RunSoak(SoakOptions options) {
    SoakFigures f;
    f.startMemoryMb = MemoryMb("VmRSS:");
    options.server.port = 0;
    options.server.bindAddress = "127.0.0.1";
    RoomsServer server(options.server);
    if (!server.Start()) {
        f.error = "the server did not start";
        return f;
    }
    uint16_t port = server.Port();
    std::atomic<bool> stopServer{false}, stopHostile{false};
    std::thread serverThread([&] { server.Run(stopServer); });
    pthread_setname_np(serverThread.native_handle(), "rooms-server");

    PairPlayer a(port), b(port);
    std::vector<RoomsClient*> pair{&a.client, &b.client};
    a.client.ConnectUsingSettings("soak");
    b.client.ConnectUsingSettings("soak");
    RoomOptions room;
    room.customProperties = {{"roomID", "soak-pair"}};
    bool met = ServiceUntil(pair, [&] { return a.client.IsConnectedAndReady() && b.client.IsConnectedAndReady(); }, 5) &&
               a.client.CreateRoom(room) && ServiceUntil(pair, [&] { return a.client.InRoom(); }, 5) &&
               b.client.JoinRandomRoom(room.customProperties, 2) &&
               ServiceUntil(pair, [&] { return a.client.RoomPlayerCount() == 2 && b.client.RoomPlayerCount() == 2; }, 5);
    if (!met) {
        stopServer = true;
        serverThread.join();
        f.error = "the pair did not meet";
        return f;
    }

    // The hostile peers run on a thread of their own, as they would on other machines.
    std::thread hostile([&] {
        std::vector<std::unique_ptr<HalfOpenFlood>> halfOpen;
        std::vector<std::unique_ptr<SilentFlood>> silent;
        for (size_t i = 1; i <= options.halfOpenAddresses; ++i)
            halfOpen.push_back(std::make_unique<HalfOpenFlood>("127.0.1." + std::to_string(i), port));
        for (size_t i = 1; i <= options.silentAddresses; ++i)
            silent.push_back(std::make_unique<SilentFlood>("127.0.2." + std::to_string(i), port, options.silentPerAddress));
        auto fillerOptions = options.fillers;
        fillerOptions.port = port;
        CacheFillers fillers(fillerOptions);
        auto nextBurst = Clock::now();
        while (!stopHostile) {
            if (options.halfOpenPerBurst > 0 && Clock::now() >= nextBurst) {
                nextBurst += std::chrono::milliseconds(options.halfOpenEveryMs);
                for (auto& h : halfOpen) h->Burst(options.halfOpenPerBurst);
            }
            for (auto& s : silent) s->Pump();
            fillers.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    double cpu0 = ThreadCpuSeconds(serverThread.native_handle());
    auto start = Clock::now();
    auto end = start + std::chrono::duration<double>(options.seconds);
    auto nextCall = start, nextProbe = start + std::chrono::milliseconds(200);
    auto callEvery = std::chrono::microseconds(1000000 / std::max(1, options.pairCallsPerSecond));
    std::unique_ptr<Probe> probe;
    Clock::time_point probeStart;
    std::vector<double> connectMs;
    while (Clock::now() < end) {
        auto now = Clock::now();
        if (now >= nextCall) {
            nextCall += callEvery;
            a.Call();
            b.Call();
        }
        a.client.Service();
        b.client.Service();
        if (!probe && now >= nextProbe) {
            probe = std::make_unique<Probe>(ClientSettings(port, static_cast<int>(options.probeGiveUpSeconds * 1000)));
            probe->client.ConnectUsingSettings("soak");
            probeStart = now;
            ++f.probes;
        }
        if (probe) {
            probe->client.Service();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - probeStart).count();
            bool ready = probe->client.IsConnectedAndReady();
            if (ready || probe->failed || ms > options.probeGiveUpSeconds * 1000) {
                if (ready) connectMs.push_back(ms);
                else ++f.probesFailed;
                probe->client.Disconnect();
                probe.reset();
                nextProbe = Clock::now() + std::chrono::milliseconds(options.probeEveryMs);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    double cpu1 = ThreadCpuSeconds(serverThread.native_handle());
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    stopHostile = true;
    hostile.join();
    // Calls still on their way come in now.
    ServiceUntil(pair, [&] { return a.delaysMs.size() >= b.sent && b.delaysMs.size() >= a.sent; }, 2);
    f.pairStayedConnected = a.client.InRoom() && b.client.InRoom() && a.client.RoomPlayerCount() == 2;
    f.peakMemoryMb = MemoryMb("VmHWM:");
    f.counters = server.Counters();
    stopServer = true;
    serverThread.join();
    server.Stop();

    std::vector<double> delays = a.delaysMs;
    delays.insert(delays.end(), b.delaysMs.begin(), b.delaysMs.end());
    f.pairCalls = delays.size();
    f.pairCallsSent = a.sent + b.sent;
    f.pairP99Ms = Percentile(delays, 0.99);
    f.pairMaxMs = delays.empty() ? 0 : *std::max_element(delays.begin(), delays.end());
    f.connectP50Ms = Percentile(connectMs, 0.5);
    f.connectMaxMs = connectMs.empty() ? 0 : *std::max_element(connectMs.begin(), connectMs.end());
    f.serverCpuShare = wall > 0 ? (cpu1 - cpu0) / wall : 0;
    return f;
}

} // namespace Engine::Rooms
