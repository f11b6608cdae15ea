// One broadcast on the message bus to 200 (sub-type, flag) listeners, 20 of which share the sent
// sub-type and raise their event: the cost a "Layout" or "Toggle" message pays. The goal is 10 us.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Runtime.h"
#include "game/core/EventMsn.h"

using namespace Engine;

static void BM_BroadcastTo200Listeners(benchmark::State& state) {
    Runtime::Reset();
    int raised = 0;
    {
        ActivationBatch batch;
        for (int i = 0; i < 200; ++i) {
            auto* l = GameObject::Create("Listener")->AddComponent<Game::EventMsn>();
            l->eventType = "Toggle";
            l->subType = "Button" + std::to_string(i % 10);
            l->onCall.AddListener([&] { ++raised; });
        }
    }
    const std::string sub = "Button3";
    for (auto _ : state) Messenger::Broadcast("Toggle", sub, false);
    state.counters["raised/broadcast"] = static_cast<double>(raised) / static_cast<double>(state.iterations());
    Runtime::Reset();
}
BENCHMARK(BM_BroadcastTo200Listeners)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
