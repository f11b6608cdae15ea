#pragma once
// A soak of the rooms server on loopback: a live pair trades calls while
// half-open and silent floods and cache-filling peers with joiners that stop
// reading run against it, and a new client connects now and then. Bounded in
// time; the figures say how the pair and the newcomers fared.
#include "engine/rooms/HostilePeers.h"
#include "engine/rooms/RoomsServer.h"

#include <cstdint>
#include <string>

namespace Engine::Rooms {

struct SoakOptions {
    double seconds = 10;
    ServerSettings server;  // its port is chosen by the soak
    // Half-open bursts from 127.0.1.N, N = 1..halfOpenAddresses.
    size_t halfOpenAddresses = 1;
    size_t halfOpenPerBurst = 4000;
    int halfOpenEveryMs = 4000;
    // Silent connections from 127.0.2.N.
    size_t silentAddresses = 1;
    size_t silentPerAddress = 4000;
    CacheFillers::Options fillers;  // its port is the server's
    int pairCallsPerSecond = 20;    // each way
    int probeEveryMs = 500;         // a new client connects this often
    double probeGiveUpSeconds = 5;
};

struct SoakFigures {
    uint64_t pairCalls = 0;       // arrived, both ways
    uint64_t pairCallsSent = 0;
    double pairP99Ms = 0, pairMaxMs = 0;
    bool pairStayedConnected = false;
    int probes = 0, probesFailed = 0;
    double connectP50Ms = 0, connectMaxMs = 0;
    double peakMemoryMb = 0;     // the whole process's peak resident size
    double startMemoryMb = 0;
    double serverCpuShare = 0;   // of one core, over the soak
    ServerCounters counters;
    std::string error;           // set when the soak could not run

    std::string Summary() const;
};

SoakFigures RunSoak(SoakOptions options);

} // namespace Engine::Rooms
