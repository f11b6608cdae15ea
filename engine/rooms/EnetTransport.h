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
    bool Listen(const std::string& bindAddress, uint16_t port, size_t maxPeers, int channels);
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
    // Graceful: a Disconnected event follows once the peer answers or times out.
    void Disconnect(uint32_t peer);
    // At once and without an event.
    void DisconnectNow(uint32_t peer);
    bool IsPeerConnected(uint32_t peer) const;
    uint32_t RoundTripMs(uint32_t peer) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::optional<LinkConditions> conditions_;
};

} // namespace Engine::Rooms
