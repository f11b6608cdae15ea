#include "engine/rooms/EnetTransport.h"

#include "engine/core/Log.h"
#include "engine/rooms/LossyLink.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <cstddef>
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

constexpr int kServerSocketBuffer = 4 * 1024 * 1024;
constexpr enet_uint32 kEnetReadsPerService = 256;  // ENet's own batch
constexpr int kMaxServiceRounds = 4;  // bounds a pass, since what it read waits for its end

// Big enough that an oversized message still reaches us and gets counted.
constexpr size_t kHostPacketLimit = 64 * 1024;

// ENet doubles a reliable command's resend timeout on every loss without limit,
// so on a lossy phone link one unlucky datagram stalls every call behind it for
// many seconds. We let it back off to twice its usual timeout and no further,
// while the peer answers at all: one that has gone quiet gets ENet's backing off,
// or a reader that stopped would get its whole window again five times a second.
void CapResendTimeouts(ENetPeer* peer, enet_uint32 now) {
    if (ENET_TIME_DIFFERENCE(now, peer->lastReceiveTime) > 1000) return;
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
    struct PeerState {
        ENetPeer* peer = nullptr;
        uint64_t pass = 0;   // the service pass `handed` counts for
        size_t handed = 0;
    };
    struct AddressLoad {
        size_t connecting = 0, live = 0;
    };
    // A handshake in a peer slot, known by its connect id.
    struct Handshake {
        enet_uint32 connectID = 0;
        enet_uint32 since = 0;
        bool active = false;
    };

    ENetHost* host = nullptr;
    std::unordered_map<uint32_t, PeerState> peers;
    uint32_t nextId = 1;
    std::unique_ptr<LossyLink> link;
    enet_uint32 lastCap = 0;
    enet_uint32 lastSweep = 0;
    uint64_t pass = 1;
    size_t passHanded = 0;  // by every peer this pass
    std::optional<ListenLimits> limits;  // set on a listening host
    std::unordered_map<enet_uint32, AddressLoad> byAddress;
    std::vector<Handshake> handshakes;   // by peer slot
    TransportCounters counters;

    // ENet gives its intercept hook no user data; the transport being serviced
    // on this thread is the one the datagram came to.
    static thread_local Impl* servicing;
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
        Impl* impl = servicing;
        if (!impl || impl->host != host || !impl->limits) return 0;
        return impl->AdmitDatagram() ? 0 : 1;
    }

    uint32_t Adopt(ENetPeer* peer) {
        uint32_t id = nextId++;
        peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
        peers[id] = PeerState{peer};
        if (limits) ++byAddress[peer->address.host].live;
        return id;
    }
    static uint32_t IdOf(ENetPeer* peer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(peer->data)); }
    ENetPeer* Find(uint32_t id) const {
        auto it = peers.find(id);
        return it == peers.end() ? nullptr : it->second.peer;
    }
    void Forget(ENetPeer* peer) {
        peers.erase(IdOf(peer));
        peer->data = nullptr;
        if (!limits) return;
        auto it = byAddress.find(peer->address.host);
        if (it != byAddress.end() && it->second.live > 0) --it->second.live;
    }
    void Handed(uint32_t id, size_t bytes) {
        auto it = peers.find(id);
        if (it == peers.end()) return;
        if (it->second.pass != pass) {
            it->second.pass = pass;
            it->second.handed = 0;
        }
        it->second.handed += std::max(bytes, kMinSendCost);
        passHanded += std::max(bytes, kMinSendCost);
    }

    void Collect(ENetEvent& event, std::vector<TransportEvent>& events) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            uint32_t id = event.peer->data ? IdOf(event.peer) : Adopt(event.peer);
            events.push_back({TransportEvent::Type::Connected, id, 0, {}});
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            if (event.peer->data) {
                events.push_back({TransportEvent::Type::Disconnected, IdOf(event.peer), 0, {}});
                Forget(event.peer);
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (event.peer->data) {
                TransportEvent e{TransportEvent::Type::Received, IdOf(event.peer), event.channelID, {}};
                e.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                events.push_back(std::move(e));
            }
            enet_packet_destroy(event.packet);
            break;
        default:
            break;
        }
    }

    // Seen before ENet looks at a datagram. A connect request from an address
    // that already holds its share is dropped here, before it takes a slot.
    bool AdmitDatagram() {
        const enet_uint8* data = host->receivedData;
        size_t size = host->receivedDataLength;
        if (size < sizeof(enet_uint16)) return true;
        enet_uint16 peerID = ENET_NET_TO_HOST_16(*reinterpret_cast<const enet_uint16*>(data));
        enet_uint16 flags = peerID & ENET_PROTOCOL_HEADER_FLAG_MASK;
        peerID &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if (peerID != ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) return true;
        size_t header = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader)
                                                                       : offsetof(ENetProtocolHeader, sentTime);
        if (host->checksum) header += sizeof(enet_uint32);
        if (size <= header || (data[header] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return true;
        AddressLoad& load = byAddress[host->receivedAddress.host];
        if (load.connecting >= limits->maxConnectingPerAddress ||
            load.connecting + load.live >= limits->maxPeersPerAddress) {
            ++counters.connectsRefused;
            return false;
        }
        // Counted at once so a burst cannot slip past before the next sweep;
        // the sweep puts in the true figure (a repeated request takes no slot).
        ++load.connecting;
        return true;
    }

    // Counts the handshakes under way per address and frees the slots of those
    // that took too long.
    void Sweep(enet_uint32 now) {
        handshakes.resize(host->peerCount);
        for (auto& [address, load] : byAddress) load.connecting = 0;
        for (size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer* peer = &host->peers[i];
            Handshake& h = handshakes[i];
            bool inHandshake = !peer->data && (peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                                               peer->state == ENET_PEER_STATE_CONNECTION_PENDING ||
                                               peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED);
            if (!inHandshake) {
                h.active = false;
                continue;
            }
            if (!h.active || h.connectID != peer->connectID) {
                h = {peer->connectID, now, true};
            } else if (ENET_TIME_DIFFERENCE(now, h.since) >= limits->handshakeTimeoutMs) {
                enet_peer_reset(peer);
                h.active = false;
                ++counters.connectsTimedOut;
                continue;
            }
            ++byAddress[peer->address.host].connecting;
        }
        std::erase_if(byAddress, [](const auto& e) { return e.second.connecting == 0 && e.second.live == 0; });
    }
};

thread_local EnetTransport::Impl* EnetTransport::Impl::servicing = nullptr;

EnetTransport::EnetTransport() : impl_(std::make_unique<Impl>()) { InitialiseOnce(); }

EnetTransport::~EnetTransport() { Close(); }

bool EnetTransport::Listen(const std::string& bindAddress, uint16_t port, size_t maxPeers, int channels,
                           const ListenLimits& limits) {
    Close();
    ENetAddress address{};
    if (!Resolve(bindAddress, port, address)) {
        Debug::LogError("Rooms: cannot resolve bind address " + bindAddress);
        return false;
    }
    impl_->host = enet_host_create(&address, maxPeers, static_cast<size_t>(channels), 0, 0);
    if (!impl_->host) return false;
    impl_->host->maximumPacketSize = kHostPacketLimit;
    impl_->host->checksum = enet_crc32;
    impl_->host->intercept = Impl::Intercept;
    // Every player's datagrams wait in this one socket while a pass runs; ENet's
    // 256 KB overflows under a burst and the kernel then drops players' datagrams
    // too. The kernel caps what we ask for at net.core.rmem_max.
    enet_socket_set_option(impl_->host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBuffer);
    enet_socket_set_option(impl_->host->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBuffer);
    impl_->limits = limits;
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
    impl_->host->checksum = enet_crc32;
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
    impl_->limits.reset();
    impl_->byAddress.clear();
    impl_->handshakes.clear();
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
        for (auto& [id, state] : impl_->peers) CapResendTimeouts(state.peer, now);
    }
    if (impl_->limits && ENET_TIME_DIFFERENCE(now, impl_->lastSweep) >= 20) {
        impl_->lastSweep = now;
        impl_->Sweep(now);
    }
    ++impl_->pass;
    impl_->passHanded = 0;
    Impl::servicing = impl_.get();
    ENetEvent event;
    // One pass over the socket and the peers, then whatever that pass queued up:
    // calling enet_host_service per event would sweep every peer each time. But
    // ENet reads at most kEnetReadsPerService datagrams a call, so after a burst
    // a listening host calls again at once rather than leave players' datagrams
    // queued behind the rest until the next pass.
    enet_uint32 read = impl_->host->totalReceivedPackets;
    int r = enet_host_service(impl_->host, &event, static_cast<enet_uint32>(timeoutMs));
    for (int round = 1;; ++round) {
        for (; r > 0; r = enet_host_check_events(impl_->host, &event)) impl_->Collect(event, events);
        bool more = impl_->host->totalReceivedPackets - read >= kEnetReadsPerService;
        if (!impl_->limits || !more || round == kMaxServiceRounds) break;
        read = impl_->host->totalReceivedPackets;
        r = enet_host_service(impl_->host, &event, 0);
    }
    Impl::servicing = nullptr;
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
    impl_->Handed(peer, size);
    return true;
}

void EnetTransport::SendMany(const std::vector<uint32_t>& peers, int channel, const std::vector<uint8_t>& data,
                             bool reliable) {
    if (peers.empty()) return;
    ENetPacket* packet = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return;
    for (uint32_t id : peers)
        if (ENetPeer* p = impl_->Find(id); p && enet_peer_send(p, static_cast<enet_uint8>(channel), packet) == 0)
            impl_->Handed(id, data.size());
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

bool EnetTransport::CanSendNow(uint32_t peer, size_t bytes) const {
    auto it = impl_->peers.find(peer);
    if (it == impl_->peers.end()) return false;
    if (!impl_->limits) return true;
    const auto& s = it->second;
    size_t cost = std::max(bytes, kMinSendCost);
    if (impl_->passHanded > 0 && impl_->passHanded + cost > impl_->limits->sendBudgetPerPassTotal) return false;
    if (s.pass != impl_->pass || s.handed == 0)
        return enet_list_empty(&s.peer->outgoingCommands) && s.peer->reliableDataInTransit < impl_->limits->maxInFlightPerPeer;
    return s.handed + cost <= impl_->limits->sendBudgetPerPass;
}

const TransportCounters& EnetTransport::Counters() const { return impl_->counters; }

bool EnetTransport::IsPeerConnected(uint32_t peer) const {
    ENetPeer* p = impl_->Find(peer);
    return p && p->state == ENET_PEER_STATE_CONNECTED;
}

uint32_t EnetTransport::RoundTripMs(uint32_t peer) const {
    ENetPeer* p = impl_->Find(peer);
    return p ? p->roundTripTime : 0;
}

} // namespace Engine::Rooms
