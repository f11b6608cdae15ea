#pragma once
// A simulated bad network between a client and the server, for soak tests.
#include <cstdint>

namespace Engine::Rooms {

struct LinkConditions {
    int latencyMs = 0;       // added to every datagram, each way
    int jitterMs = 0;        // +/- around the latency, so datagrams also reorder
    double loss = 0.0;       // chance a datagram is lost, 0..1
    double duplicate = 0.0;  // chance a datagram arrives twice, 0..1
    uint32_t seed = 1;
    double corrupt = 0.0;    // chance a datagram is followed by a copy with one bit flipped, 0..1
};

} // namespace Engine::Rooms
