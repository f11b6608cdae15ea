#include "engine/rooms/HostilePeers.h"

#include "engine/core/Log.h"
#include "engine/rooms/EnetTransport.h"
#include "engine/rooms/Messages.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Engine::Rooms {
namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// One ENet host with many peers, bound to a loopback source address of its own.
class HostileHost {
public:
    enum class State { Idle, Connecting, Greeting, Joining, InRoom, Done };
    struct Slot {
        State state = State::Idle;
        size_t room = 0;
        bool cacheFull = false;
        int64_t nextCall = 0;
    };

    HostileHost(const std::string& source, size_t peers) : slots(peers) {
        EnetTransport initialisesEnet;  // ENet is set up once, by the first transport
        ENetAddress address{};
        enet_address_set_host_ip(&address, source.c_str());
        address.port = 0;
        host = enet_host_create(&address, peers, kChannelCount, 0, 0);
        if (!host) {
            Debug::LogError("hostile peers: cannot open a host on " + source);
            return;
        }
        host->checksum = enet_crc32;  // as every client does, or the server drops it all
    }
    ~HostileHost() {
        if (host) enet_host_destroy(host);
    }
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    bool Connect(uint16_t port, size_t slot) {
        ENetAddress to{};
        enet_address_set_host_ip(&to, "127.0.0.1");
        to.port = port;
        ENetPeer* peer = enet_host_connect(host, &to, kChannelCount, 0);
        if (!peer) return false;
        peer->data = reinterpret_cast<void*>(slot);
        slots[slot].state = State::Connecting;
        return true;
    }
    Slot& SlotOf(ENetPeer* peer) { return slots[reinterpret_cast<size_t>(peer->data)]; }
    static void Send(ENetPeer* peer, const Bytes& b) {
        ENetPacket* packet = enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, kReliableChannel, packet) != 0) enet_packet_destroy(packet);
    }
    // Raises f(peer, event) for every event ready now.
    template <class F>
    void Service(F&& f) {
        ENetEvent e;
        while (host && enet_host_service(host, &e, 0) > 0) {
            f(e);
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        }
    }
    size_t CountIn(ENetPeerState state) const {
        size_t n = 0;
        for (size_t i = 0; host && i < host->peerCount; ++i) n += host->peers[i].state == state;
        return n;
    }

    ENetHost* host = nullptr;
    std::vector<Slot> slots;
};

HalfOpenFlood::HalfOpenFlood(std::string source, uint16_t port) : source_(std::move(source)), port_(port) {}
HalfOpenFlood::~HalfOpenFlood() = default;

bool HalfOpenFlood::Burst(size_t count) {
    host_.reset();
    host_ = std::make_unique<HostileHost>(source_, count);
    if (!host_->host) return false;
    for (size_t i = 0; i < count; ++i) host_->Connect(port_, i);
    // Sent once and never serviced: the server's answers are never acknowledged.
    enet_host_flush(host_->host);
    return true;
}

SilentFlood::SilentFlood(std::string source, uint16_t port, size_t count)
    : host_(std::make_unique<HostileHost>(source, count)), port_(port), count_(count) {}
SilentFlood::~SilentFlood() = default;

void SilentFlood::Pump() {
    if (!host_->host) return;
    host_->Service([&](const ENetEvent& e) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) ++connects_;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) host_->SlotOf(e.peer).state = HostileHost::State::Idle;
    });
    for (size_t i = 0; i < count_; ++i)
        if (host_->slots[i].state == HostileHost::State::Idle) host_->Connect(port_, i);
    enet_host_flush(host_->host);
}

size_t SilentFlood::Connected() const { return host_->CountIn(ENET_PEER_STATE_CONNECTED); }

namespace {

std::string HostileRoom(size_t room) { return "hostile-" + std::to_string(room); }

// Hello, then into room slot.room: the join's answer decides whether to create it.
void HandleRoomTraffic(HostileHost& h, const ENetEvent& e, const std::string& appId, bool mayCreate,
                       uint64_t& joined, uint64_t& refusals) {
    if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
        h.SlotOf(e.peer).state = HostileHost::State::Done;
        return;
    }
    auto& slot = h.SlotOf(e.peer);
    if (e.type == ENET_EVENT_TYPE_CONNECT) {
        slot.state = HostileHost::State::Greeting;
        h.Send(e.peer, Encode(HelloMsg{kProtocolVersion, appId, "hostile"}));
        return;
    }
    if (e.type != ENET_EVENT_TYPE_RECEIVE) return;
    auto kind = PeekKind(e.packet->data, e.packet->dataLength);
    if (!kind) return;
    switch (*kind) {
    case MessageKind::Welcome:
        slot.state = HostileHost::State::Joining;
        h.Send(e.peer, Encode(JoinRandomMsg{{{"roomID", HostileRoom(slot.room)}}, kMaxRoomPlayers}));
        break;
    case MessageKind::JoinFailed:
        if (mayCreate) {
            CreateRoomMsg create;
            create.options.maxPlayers = kMaxRoomPlayers;
            create.options.customProperties = {{"roomID", HostileRoom(slot.room)}};
            h.Send(e.peer, Encode(create));
        } else {
            slot.state = HostileHost::State::Done;
        }
        break;
    case MessageKind::RoomJoined:
        slot.state = HostileHost::State::InRoom;
        ++joined;
        break;
    case MessageKind::Notice:
        slot.cacheFull = true;
        ++refusals;
        break;
    default: break;
    }
}

} // namespace

CacheFillers::CacheFillers(Options options) : options_(std::move(options)) {
    fillers_ = Open(options_.addressBlock, options_.rooms * options_.fillersPerRoom);
}

CacheFillers::~CacheFillers() = default;

CacheFillers::Hosts CacheFillers::Open(int block, size_t peers) const {
    Hosts hosts;
    size_t slot = 0;
    for (int n = 1; slot < peers; ++n) {
        size_t here = std::min(options_.peersPerAddress, peers - slot);
        auto h = std::make_unique<HostileHost>("127.0." + std::to_string(block) + "." + std::to_string(n), here);
        for (size_t i = 0; i < here && h->host; ++i, ++slot) {
            h->slots[i].room = slot % options_.rooms;
            h->Connect(options_.port, i);
        }
        if (!h->host) break;
        hosts.push_back(std::move(h));
    }
    return hosts;
}

void CacheFillers::Pump() {
    int64_t now = NowMs();
    uint64_t unused = 0;
    std::vector<uint8_t> arg(options_.argBytes, 0x5a);
    for (auto& h : fillers_) {
        h->Service([&](const ENetEvent& e) { HandleRoomTraffic(*h, e, options_.appId, true, unused, refusals_); });
        for (size_t i = 0; i < h->host->peerCount; ++i) {
            ENetPeer* peer = &h->host->peers[i];
            if (peer->state != ENET_PEER_STATE_CONNECTED) continue;
            auto& slot = h->SlotOf(peer);
            if (slot.state != HostileHost::State::InRoom) continue;
            if (!slot.cacheFull) {
                // A batch at a time, once the last one has gone out.
                if (!enet_list_empty(&peer->outgoingCommands)) continue;
                for (int k = 0; k < 16; ++k, ++bufferedSent_)
                    h->Send(peer, Encode(SendCallMsg{CallTarget::Others, true, 7, options_.method, {arg}}));
            } else if (now >= slot.nextCall) {
                slot.nextCall = now + 1000 / std::max(1, options_.liveCallsPerSecond);
                h->Send(peer, Encode(SendCallMsg{CallTarget::Others, false, 7, options_.method, {arg}}));
            }
        }
        enet_host_flush(h->host);
    }

    if (options_.joinersPerRoom > 0 && now >= nextWave_) {
        // The oldest wave goes without a word; the server finds out on its own.
        nextWave_ = now + options_.waveMs;
        freezeAt_ = now + options_.waveMs / 2;
        waves_[2] = std::move(waves_[1]);
        waves_[1] = std::move(waves_[0]);
        waves_[0] = Open(options_.addressBlock + 1 + wave_++ % 3, options_.rooms * options_.joinersPerRoom);
    }
    // A wave reads until it has joined, then stops reading for good.
    if (now < freezeAt_) {
        for (auto& h : waves_[0]) {
            h->Service([&](const ENetEvent& e) { HandleRoomTraffic(*h, e, options_.appId, false, joinersJoined_, unused); });
            enet_host_flush(h->host);
        }
    }
}

} // namespace Engine::Rooms
