#pragma once
// The one place that talks to ENet: a host that listens or connects, peers known
// by small ids that are never reused, and events collected per Service call.
#include "engine/rooms/LinkConditions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Rooms {

// What a listening host lets each source address hold, so that one address
// cannot take every slot with handshakes it never finishes or connections it
// never uses. A connecting (client) host has no limits.
struct ListenLimits {
    size_t maxConnectingPerAddress = 8;  // handshakes under way at once
    size_t maxPeersPerAddress = 64;      // handshakes and live connections together
    uint32_t handshakeTimeoutMs = 2000;  // a handshake not finished by then frees its slot
    // Bytes handed to ENet between two services, for one peer and for all of
    // them: what is handed is sent (and checksummed) by the next service, which
    // every player waits on. A message counts at least kMinSendCost, so tiny ones
    // cannot pile up either.
    size_t sendBudgetPerPass = 16 * 1024;
    size_t sendBudgetPerPassTotal = 512 * 1024;
    // Nothing more is handed to a peer with this much sent and not acknowledged:
    // ENet sends all of it again, on and on, to a peer that stopped reading.
    size_t maxInFlightPerPeer = 16 * 1024;
};

struct TransportCounters {
    uint64_t connectsRefused = 0;   // over a per-address limit
    uint64_t connectsTimedOut = 0;  // handshakes that did not finish in time
};

struct TransportEvent {
    enum class Type { Connected, Disconnected, Received };
    Type type = Type::Received;
    uint32_t peer = 0;
    int channel = 0;
    std::vector<uint8_t> data;
};

class EnetTransport {
public:
    EnetTransport();
    ~EnetTransport();
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    // Server side. Port 0 picks a free one (see LocalPort).
    bool Listen(const std::string& bindAddress, uint16_t port, size_t maxPeers, int channels,
                const ListenLimits& limits = {});
    // Client side: a host with one outgoing peer. Returns the peer id, 0 on failure.
    uint32_t Connect(const std::string& host, uint16_t port, int channels);
    // With conditions, the next Connect runs its datagrams through a LossyLink;
    // while connected, new conditions apply at once.
    void SetLinkConditions(const std::optional<LinkConditions>& conditions);
    void Close();
    bool IsOpen() const;
    uint16_t LocalPort() const;

    // Waits up to timeoutMs for traffic, then collects every ready event.
    void Service(std::vector<TransportEvent>& events, int timeoutMs);
    bool Send(uint32_t peer, int channel, const uint8_t* data, size_t size, bool reliable);
    bool Send(uint32_t peer, int channel, const std::vector<uint8_t>& data, bool reliable) {
        return Send(peer, channel, data.data(), data.size(), reliable);
    }
    // One packet shared by many peers (room broadcasts).
    void SendMany(const std::vector<uint32_t>& peers, int channel, const std::vector<uint8_t>& data, bool reliable);
    void Flush();
    // Whether ENet takes `bytes` more for this peer now without piling up: all it
    // was given before has gone out, little is waiting for its acknowledgement,
    // and neither the peer's nor the host's budget of this pass is spent. Always true on a connecting host.
    bool CanSendNow(uint32_t peer, size_t bytes) const;
    // Graceful: a Disconnected event follows once the peer answers or times out.
    void Disconnect(uint32_t peer);
    // At once and without an event.
    void DisconnectNow(uint32_t peer);
    bool IsPeerConnected(uint32_t peer) const;
    uint32_t RoundTripMs(uint32_t peer) const;
    const TransportCounters& Counters() const;

    static constexpr size_t kMinSendCost = 256;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::optional<LinkConditions> conditions_;
};

} // namespace Engine::Rooms
