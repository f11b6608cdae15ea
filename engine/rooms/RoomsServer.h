#pragma once
// The rooms server: players connect with an application id and game version,
// meet in rooms, and relay remote calls and stream data to each other. The server
// knows nothing of any game; what it allows comes from its CallPolicy.
#include "engine/rooms/CallPolicy.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Rooms {

struct ServerSettings {
    std::string bindAddress = "127.0.0.1";
    uint16_t port = 0;  // 0: any free port
    size_t maxPeers = 4000;
    size_t maxRooms = 10000;
    int badPacketLimit = 16;  // bad packets before a peer is disconnected
    // One address may not hold every slot: players behind one carrier's NAT
    // share an address, so the cap is well above a household's. Loopback tests,
    // where every client shares 127.0.0.1, raise it.
    size_t maxPeersPerAddress = 64;       // connections and handshakes together
    size_t maxConnectingPerAddress = 8;   // handshakes under way at once
    int handshakeTimeoutMs = 2000;
    int helloTimeoutMs = 5000;            // a connection that says nothing is dropped then
    size_t maxQueuedBytesPerPeer = 512 * 1024;     // a peer with more waiting does not read: cut off
    size_t maxCachedBytes = 64 * 1024 * 1024;      // buffered calls of all rooms together
    int countersLogIntervalMs = 60000;    // the counters line goes to the log this often; 0: never
    CallPolicy policy;
};

struct ServerCounters {
    uint64_t roomsCreated = 0;
    uint64_t roomsOpen = 0;
    uint64_t playersConnected = 0;  // since start
    uint64_t playersOnline = 0;     // now
    uint64_t messagesIn = 0;
    uint64_t messagesOut = 0;
    uint64_t dropped = 0;           // malformed or oversized packets
    uint64_t refused = 0;           // well-formed requests the rules refused
    uint64_t kicked = 0;            // peers disconnected for bad packets
    uint64_t connectsRefused = 0;   // connect requests over an address's share
    uint64_t connectsTimedOut = 0;  // handshakes not finished in time
    uint64_t silentCutOff = 0;      // connections that said no hello in time
    uint64_t slowCutOff = 0;        // peers disconnected for not reading
    uint64_t cacheRefused = 0;      // buffered calls refused: the server's bound was reached
    uint64_t cachedBytes = 0;       // buffered calls held now
};

class RoomsServer {
public:
    explicit RoomsServer(ServerSettings settings);
    ~RoomsServer();
    RoomsServer(const RoomsServer&) = delete;
    RoomsServer& operator=(const RoomsServer&) = delete;

    bool Start();
    uint16_t Port() const;
    // One pass: sends what the last pass queued, waits up to timeoutMs for
    // traffic and handles all of it.
    void Poll(int timeoutMs);
    // Polls until stop turns true.
    void Run(const std::atomic<bool>& stop);
    void Stop();

    // Safe to read from another thread while the server runs.
    ServerCounters Counters() const;
    std::string CountersLine() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::Rooms
