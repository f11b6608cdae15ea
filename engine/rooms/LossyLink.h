#pragma once
// A UDP relay on loopback that sits between a client's transport and the server
// and treats every datagram, both ways, by the given link conditions. It runs
// under the transport's reliability layer, so lost datagrams are resent as on a
// real bad network.
#include "engine/rooms/LinkConditions.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace Engine::Rooms {

class LossyLink {
public:
    explicit LossyLink(const LinkConditions& conditions);
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;
    LossyLink& operator=(const LossyLink&) = delete;

    // upstreamHost is an IPv4 address in network byte order.
    bool Open(uint32_t upstreamHost, uint16_t upstreamPort);
    uint16_t Port() const { return port_; }
    // Applies to datagrams from now on; those on their way keep their delay.
    void SetConditions(const LinkConditions& conditions) { conditions_ = conditions; }
    // Takes in what has arrived and sends what is due; call it often.
    void Pump();

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        bool toUpstream;
        std::vector<uint8_t> data;
    };
    void Schedule(bool toUpstream, const uint8_t* data, size_t size);

    LinkConditions conditions_;
    int fd_ = -1;
    uint16_t port_ = 0;
    uint32_t upstreamHost_ = 0;
    uint16_t upstreamPort_ = 0;
    bool haveClient_ = false;
    uint32_t clientHost_ = 0;
    uint16_t clientPort_ = 0;
    std::vector<Pending> pending_;
    std::mt19937 rng_;
};

} // namespace Engine::Rooms
