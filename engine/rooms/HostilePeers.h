#pragma once
// Hostile peers for soak tests and benches of the rooms server: unfinished
// handshakes, connections that never speak, and players that fill buffered-call
// caches while joiners of their rooms stop reading. Each speaks from a loopback
// source address of its own (127.0.0.2 and up) to a server on 127.0.0.1, so a
// live pair on 127.0.0.1 is not caught by the per-address limits meant for them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Rooms {

class HostileHost;

// Connect requests that never finish the handshake.
class HalfOpenFlood {
public:
    HalfOpenFlood(std::string source, uint16_t port);
    ~HalfOpenFlood();
    // Sends `count` new connect requests at once (at most 4095), dropping the
    // previous burst's without a word.
    bool Burst(size_t count);

private:
    std::string source_;
    uint16_t port_;
    std::unique_ptr<HostileHost> host_;
};

// Connections that finish the handshake and then say nothing. Pump keeps them
// alive and makes lost ones again.
class SilentFlood {
public:
    SilentFlood(std::string source, uint16_t port, size_t count);
    ~SilentFlood();
    void Pump();
    size_t Connected() const;
    uint64_t Connects() const { return connects_; }

private:
    std::unique_ptr<HostileHost> host_;
    uint16_t port_;
    size_t count_;
    uint64_t connects_ = 0;
};

// Fillers join (or create) one of `rooms` rooms each, send buffered calls of
// `argBytes` until the server refuses more, then keep sending live ones. Every
// `waveMs` a wave of joiners joins those rooms, takes nothing of what is sent to
// it, and is dropped two waves later. Fillers speak from 127.0.<addressBlock>.N,
// the waves in turn from the next three blocks, `peersPerAddress` to an address.
class CacheFillers {
public:
    struct Options {
        uint16_t port = 0;
        std::string appId = "roadvex";
        std::string method = "rTest";
        size_t rooms = 8;
        size_t fillersPerRoom = 8;
        size_t joinersPerRoom = 8;
        size_t argBytes = 3000;
        int liveCallsPerSecond = 10;  // per filler, once its buffered calls are full
        int waveMs = 1000;
        int addressBlock = 64;
        size_t peersPerAddress = 60;
    };
    explicit CacheFillers(Options options);
    ~CacheFillers();
    void Pump();
    uint64_t BufferedSent() const { return bufferedSent_; }
    uint64_t Refusals() const { return refusals_; }
    uint64_t JoinersJoined() const { return joinersJoined_; }

private:
    using Hosts = std::vector<std::unique_ptr<HostileHost>>;
    Hosts Open(int block, size_t peers) const;
    Options options_;
    Hosts fillers_;
    Hosts waves_[3];  // the newest first
    int wave_ = 0;
    int64_t nextWave_ = 0, freezeAt_ = 0;
    uint64_t bufferedSent_ = 0, refusals_ = 0, joinersJoined_ = 0;
};

} // namespace Engine::Rooms
