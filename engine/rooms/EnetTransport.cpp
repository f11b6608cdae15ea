#include "engine/rooms/EnetTransport.h"

#include "engine/core/Log.h"
#include "engine/rooms/LossyLink.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace Engine::Rooms {
namespace {

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) Debug::LogError("Rooms: ENet failed to initialise");
        std::atexit(enet_deinitialize);
    });
}

bool Resolve(const std::string& host, uint16_t port, ENetAddress& out) {
    out.port = port;
    if (enet_address_set_host_ip(&out, host.c_str()) == 0) return true;
    return enet_address_set_host(&out, host.c_str()) == 0;
}

// Big enough that an oversized message still reaches us and gets counted.
constexpr size_t kHostPacketLimit = 64 * 1024;

// ENet doubles a reliable command's resend timeout on every loss without limit,
// so on a lossy phone link one unlucky datagram stalls every call behind it for
// many seconds. We let it back off to twice its usual timeout and no further.
void CapResendTimeouts(ENetPeer* peer) {
    enet_uint32 usual = peer->roundTripTime + 4 * peer->roundTripTimeVariance;
    enet_uint32 cap = std::max<enet_uint32>(200, 2 * usual);
    bool any = false;
    enet_uint32 due = 0;
    for (ENetListIterator it = enet_list_begin(&peer->sentReliableCommands);
         it != enet_list_end(&peer->sentReliableCommands); it = enet_list_next(it)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
        if (command->roundTripTimeout > cap) command->roundTripTimeout = cap;
        enet_uint32 d = command->sentTime + command->roundTripTimeout;
        if (!any || ENET_TIME_LESS(d, due)) due = d;
        any = true;
    }
    // ENet looks at its resend timers only from nextTimeout on.
    if (any && ENET_TIME_LESS(due, peer->nextTimeout)) peer->nextTimeout = due;
}

} // namespace

struct EnetTransport::Impl {
    ENetHost* host = nullptr;
    std::unordered_map<uint32_t, ENetPeer*> peers;
    uint32_t nextId = 1;
    std::unique_ptr<LossyLink> link;
    enet_uint32 lastCap = 0;

    uint32_t Adopt(ENetPeer* peer) {
        uint32_t id = nextId++;
        peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
        peers[id] = peer;
        return id;
    }
    static uint32_t IdOf(ENetPeer* peer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(peer->data)); }
    ENetPeer* Find(uint32_t id) const {
        auto it = peers.find(id);
        return it == peers.end() ? nullptr : it->second;
    }
    void Forget(ENetPeer* peer) {
        peers.erase(IdOf(peer));
        peer->data = nullptr;
    }
};

EnetTransport::EnetTransport() : impl_(std::make_unique<Impl>()) { InitialiseOnce(); }

EnetTransport::~EnetTransport() { Close(); }

bool EnetTransport::Listen(const std::string& bindAddress, uint16_t port, size_t maxPeers, int channels) {
    Close();
    ENetAddress address{};
    if (!Resolve(bindAddress, port, address)) {
        Debug::LogError("Rooms: cannot resolve bind address " + bindAddress);
        return false;
    }
    impl_->host = enet_host_create(&address, maxPeers, static_cast<size_t>(channels), 0, 0);
    if (!impl_->host) return false;
    impl_->host->maximumPacketSize = kHostPacketLimit;
    return true;
}

uint32_t EnetTransport::Connect(const std::string& host, uint16_t port, int channels) {
    Close();
    ENetAddress address{};
    if (!Resolve(host, port, address)) {
        Debug::LogError("Rooms: cannot resolve server address " + host);
        return 0;
    }
    impl_->host = enet_host_create(nullptr, 1, static_cast<size_t>(channels), 0, 0);
    if (!impl_->host) return 0;
    impl_->host->maximumPacketSize = kHostPacketLimit;
    if (conditions_) {
        impl_->link = std::make_unique<LossyLink>(*conditions_);
        if (!impl_->link->Open(address.host, address.port)) {
            Close();
            return 0;
        }
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = impl_->link->Port();
    }
    ENetPeer* peer = enet_host_connect(impl_->host, &address, static_cast<size_t>(channels), 0);
    if (!peer) {
        Close();
        return 0;
    }
    return impl_->Adopt(peer);
}

void EnetTransport::SetLinkConditions(const std::optional<LinkConditions>& conditions) {
    conditions_ = conditions;
    if (impl_->link && conditions) impl_->link->SetConditions(*conditions);
}

void EnetTransport::Close() {
    if (impl_->host) {
        enet_host_destroy(impl_->host);
        impl_->host = nullptr;
    }
    impl_->peers.clear();
    impl_->link.reset();
}

bool EnetTransport::IsOpen() const { return impl_->host != nullptr; }

uint16_t EnetTransport::LocalPort() const {
    if (!impl_->host) return 0;
    ENetAddress a{};
    if (enet_socket_get_address(impl_->host->socket, &a) != 0) return 0;
    return a.port;
}

void EnetTransport::Service(std::vector<TransportEvent>& events, int timeoutMs) {
    if (!impl_->host) return;
    if (impl_->link) impl_->link->Pump();
    // Often enough: a resend fires at most this late past its cap.
    enet_uint32 now = enet_time_get();
    if (ENET_TIME_DIFFERENCE(now, impl_->lastCap) >= 10) {
        impl_->lastCap = now;
        for (auto& [id, peer] : impl_->peers) CapResendTimeouts(peer);
    }
    ENetEvent event;
    // One pass over the socket and the peers, then whatever that pass queued up:
    // calling enet_host_service per event would sweep every peer each time.
    int r = enet_host_service(impl_->host, &event, static_cast<enet_uint32>(timeoutMs));
    for (; r > 0; r = enet_host_check_events(impl_->host, &event)) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            uint32_t id = event.peer->data ? Impl::IdOf(event.peer) : impl_->Adopt(event.peer);
            events.push_back({TransportEvent::Type::Connected, id, 0, {}});
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            if (event.peer->data) {
                events.push_back({TransportEvent::Type::Disconnected, Impl::IdOf(event.peer), 0, {}});
                impl_->Forget(event.peer);
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (event.peer->data) {
                TransportEvent e{TransportEvent::Type::Received, Impl::IdOf(event.peer), event.channelID, {}};
                e.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                events.push_back(std::move(e));
            }
            enet_packet_destroy(event.packet);
            break;
        default:
            break;
        }
    }
    if (impl_->link) {
        enet_host_flush(impl_->host);
        impl_->link->Pump();
    }
}

bool EnetTransport::Send(uint32_t peer, int channel, const uint8_t* data, size_t size, bool reliable) {
    ENetPeer* p = impl_->Find(peer);
    if (!p) return false;
    ENetPacket* packet = enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return false;
    if (enet_peer_send(p, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetTransport::SendMany(const std::vector<uint32_t>& peers, int channel, const std::vector<uint8_t>& data,
                             bool reliable) {
    if (peers.empty()) return;
    ENetPacket* packet = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return;
    for (uint32_t id : peers)
        if (ENetPeer* p = impl_->Find(id)) enet_peer_send(p, static_cast<enet_uint8>(channel), packet);
    // ENet frees a packet once its last peer is done with it; one nobody took is ours.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetTransport::Flush() {
    if (impl_->host) enet_host_flush(impl_->host);
    if (impl_->link) impl_->link->Pump();
}

void EnetTransport::Disconnect(uint32_t peer) {
    if (ENetPeer* p = impl_->Find(peer)) enet_peer_disconnect_later(p, 0);
}

void EnetTransport::DisconnectNow(uint32_t peer) {
    if (ENetPeer* p = impl_->Find(peer)) {
        impl_->Forget(p);
        enet_peer_disconnect_now(p, 0);
    }
}

bool EnetTransport::IsPeerConnected(uint32_t peer) const {
    ENetPeer* p = impl_->Find(peer);
    return p && p->state == ENET_PEER_STATE_CONNECTED;
}

uint32_t EnetTransport::RoundTripMs(uint32_t peer) const {
    ENetPeer* p = impl_->Find(peer);
    return p ? p->roundTripTime : 0;
}

} // namespace Engine::Rooms
