// The rooms server under attack on loopback while a live pair plays: half-open
// connect floods, connections that never speak, and peers that fill buffered-call
// caches while joiners of their rooms stop reading. Reports the pair's call
// delay, how long a newcomer takes to connect, peak memory and the server's CPU.
// Argument: the rooms the cache fillers use (8 fillers and 8 joiners a room).
#include "engine/core/Log.h"
#include "engine/rooms/RoomsSoak.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Engine::Rooms;

namespace {

void BM_RoomsSoak(benchmark::State& state) {
    Engine::Debug::SetEcho(false);  // a line per cut-off peer would drown the figures
    SoakOptions o;
    o.seconds = 60;
    o.halfOpenAddresses = 4;      // 4 x 4,000 connect requests every 4 s
    o.silentAddresses = 16;       // 16 x 250 connections that never say hello
    o.silentPerAddress = 250;
    o.fillers.rooms = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        SoakFigures f = RunSoak(o);
        if (!f.error.empty()) {
            state.SkipWithError(f.error.c_str());
            return;
        }
        state.counters["pair_p99_ms"] = f.pairP99Ms;
        state.counters["pair_max_ms"] = f.pairMaxMs;
        state.counters["pair_calls_lost"] = static_cast<double>(f.pairCallsSent - f.pairCalls);
        state.counters["connect_max_ms"] = f.connectMaxMs;
        state.counters["connect_median_ms"] = f.connectP50Ms;
        state.counters["connects_failed"] = f.probesFailed;
        state.counters["peak_memory_mb"] = f.peakMemoryMb;
        state.counters["server_cores"] = f.serverCpuShare;
        state.counters["refused_connects"] = static_cast<double>(f.counters.connectsRefused);
        state.counters["cut_silent"] = static_cast<double>(f.counters.silentCutOff);
        state.counters["cut_not_reading"] = static_cast<double>(f.counters.slowCutOff);
        std::fprintf(stderr, "%s\n", f.Summary().c_str());
    }
}

// 8 rooms: about 250 hostile room peers; 48 rooms: about 1,200 of them, and
// 3,000 and more with the silent ones.
BENCHMARK(BM_RoomsSoak)->Arg(8)->Arg(48)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
