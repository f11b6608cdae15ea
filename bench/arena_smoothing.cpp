// How far a remote car strays from where its owner really is. The owner drives at 10 units/s
// with a 3-unit lane change every 3 s; it streams 10 times a second through a one-way delay of
// 200 ± 150 ms (updates that arrive after a newer one are dropped). The copy moves on the
// velocity it was last sent, as its driving model would from the streamed inputs, and its
// SyncRT_P eases it towards the streamed positions. Counters: RMS and largest distance from
// the owner's true path, sampled every frame.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/PhotonView.h"
#include "game/arena/SyncRT_P.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace Engine;

namespace {

constexpr float kSpeed = 10.0f;
constexpr float kLaneWidth = 3.0f;
constexpr float kLanePeriod = 3.0f;    // one lane change every 3 s
constexpr float kChangeTime = 1.0f;    // each takes a second
constexpr float kSendInterval = 0.1f;  // 10 updates a second
constexpr double kDelay = 0.2, kJitter = 0.15;

// Lane changes alternate between two lanes, eased in and out.
float LaneX(float t) {
    float phase = std::fmod(t, kLanePeriod);
    int change = static_cast<int>(t / kLanePeriod);
    float from = (change % 2) ? kLaneWidth : 0.0f, to = (change % 2) ? 0.0f : kLaneWidth;
    if (phase >= kChangeTime) return to;
    float k = 0.5f - 0.5f * std::cos(Mathf::PI * phase / kChangeTime);
    return from + (to - from) * k;
}
float LaneVX(float t) {
    float phase = std::fmod(t, kLanePeriod);
    if (phase >= kChangeTime) return 0.0f;
    int change = static_cast<int>(t / kLanePeriod);
    float sign = (change % 2) ? -1.0f : 1.0f;
    return sign * kLaneWidth * 0.5f * Mathf::PI / kChangeTime * std::sin(Mathf::PI * phase / kChangeTime);
}
Vector3 TruePos(float t) { return {LaneX(t), 0, kSpeed * t}; }
Vector3 TrueVel(float t) { return {LaneVX(t), 0, kSpeed}; }

struct Update {
    double arrives;
    uint32_t sequence;
    std::vector<uint8_t> data;
    Vector3 velocity;
};

Game::SyncRT_P* MakeCar(int viewId) {
    ActivationBatch batch;
    auto* go = GameObject::Create("Car");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    go->AddComponent<Game::PhotonView>()->viewID = viewId;
    return go->AddComponent<Game::SyncRT_P>();
}

struct Result {
    double rms = 0, max = 0;
};

Result RunOnce(float seconds, uint32_t seed) {
    Runtime::Reset();
    auto& client = Rooms::RoomsClient::Main();
    client.SetOfflineMode(true);
    client.JoinRandomRoom({}, 1);  // actor 1 owns 1001; 2001 is a copy of actor 2's car
    auto* owner = MakeCar(1001);
    auto* copy = MakeCar(2001);
    Runtime::Run(1);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-kJitter, kJitter);
    std::vector<Update> inFlight;
    uint32_t sent = 0, applied = 0;
    double nextSend = 0, sum = 0, worst = 0;
    long samples = 0;
    double start = Time::timeAsDouble();
    copy->transform()->SetPosition(TruePos(0));
    copy->rigid->SetVelocity(TrueVel(0));
    while (Time::timeAsDouble() - start < seconds) {
        Runtime::Run(1);
        float t = static_cast<float>(Time::timeAsDouble() - start);
        // The owner is where its driving put it.
        owner->transform()->SetPosition(TruePos(t));
        owner->rigid->SetVelocity(TrueVel(t));
        if (t >= nextSend) {
            nextSend += kSendInterval;
            auto out = Rooms::ViewStream::ForWriting();
            owner->photonView->OnSerializeView(out);
            inFlight.push_back({t + kDelay + jitter(rng), ++sent, out.Data(), TrueVel(t)});
        }
        std::sort(inFlight.begin(), inFlight.end(), [](auto& a, auto& b) { return a.arrives < b.arrives; });
        size_t n = 0;
        for (; n < inFlight.size() && inFlight[n].arrives <= t; ++n) {
            Update& u = inFlight[n];
            if (u.sequence <= applied) continue;  // stale: a newer one came first
            applied = u.sequence;
            copy->rigid->SetVelocity(u.velocity);
            auto in = Rooms::ViewStream::ForReading(u.data);
            copy->photonView->OnSerializeView(in);
        }
        inFlight.erase(inFlight.begin(), inFlight.begin() + static_cast<long>(n));
        if (t < 1.0f) continue;  // settled after the first updates
        double d = Vector3::Distance(copy->transform()->position(), TruePos(t));
        sum += d * d;
        worst = std::max(worst, d);
        ++samples;
    }
    Runtime::Reset();
    return {std::sqrt(sum / std::max(samples, 1L)), worst};
}

void BM_SmoothingError(benchmark::State& state) {
    Debug::SetEcho(false);
    Result r;
    uint32_t seed = 1;
    for (auto _ : state) r = RunOnce(60.0f, seed++);
    state.counters["rms_units"] = r.rms;
    state.counters["max_units"] = r.max;
    Debug::SetEcho(true);
}
BENCHMARK(BM_SmoothingError)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
