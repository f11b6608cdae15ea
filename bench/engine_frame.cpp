// Engine overhead per frame: 1,000 active components with Update and 100 running tasks.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
class Spinner : public Component {
    ROADVEX_TYPE(Spinner)
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// Runs for as long as its task lives, adding one per frame. The await hands control back each
// pass; without it the loop would never return. The counter is held by reference, so it must
// outlive the task.
Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}
} // namespace

static void BM_FrameLoop(benchmark::State& state) {
    Runtime::Reset();
    int ticks = 0;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(GameObject::Create("Obj")->AddComponent<Spinner>());
    for (int i = 0; i < 100; ++i) spinners[i]->StartCoroutine(Ticker(ticks));
    // One frame runs untimed, so work done only on the first frame stays out of the figures.
    Runtime::Step();
    for (auto _ : state) Runtime::Step();
    benchmark::DoNotOptimize(ticks);
    Runtime::Reset();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
