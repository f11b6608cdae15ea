/*
 * Relays calls and stream data between players who meet in rooms, driven by Poll in repeated
 * passes. A pass services the transport, feeds peers that are behind, sends each event to its
 * handler, then drops peers that said no hello or do not read. Peers and rooms refer to each
 * other: a room maps actor numbers to peer ids, a peer points back at its room, and Join and
 * RemoveFromRoom change both sides together. Outgoing messages go through SendTo or SendToMany,
 * which fall back to a peer's outbox when it lags. Nothing but the counters is atomic, so
 * everything else belongs to the polling thread.
 */
#include "engine/rooms/RoomsServer.h"

#include "engine/core/Log.h"
#include "engine/rooms/EnetTransport.h"
#include "engine/rooms/Messages.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

namespace Engine::Rooms {
namespace {

using SharedBytes = std::shared_ptr<const Bytes>;
using Clock = std::chrono::steady_clock;

constexpr size_t kFeedBytesPerPass = 256 * 1024;  // shared by the waiting peers
// A message larger than this could never be paid for in Feed and would block its peer's outbox for
// good, so raise it along with the largest relay.
constexpr size_t kMaxFeedCredit = 64 * 1024;      // above any one message

struct CachedCall {
    int actor;
    SharedBytes relay;
};

// What one actor number has in Room::cache: bytes is the sum of the relay sizes behind keys. Both
// change together with the room's cache and with Impl::cachedBytes, or the limits checked in
// OnCall drift.
struct ActorCache {
    size_t bytes = 0;
    std::vector<uint64_t> keys;  // into Room::cache
};

// Lives on the heap behind a unique_ptr in Impl::rooms, so Peer::room stays valid while the map
// changes. A room is removed as soon as its last actor leaves.
struct Room {
    uint64_t seq = 0;  // creation order: a random join takes the oldest match
    std::string name;
    std::string partition;  // application id and game version
    RoomOptions options;
    std::map<int, uint32_t> actors;  // actor number -> peer, ordered
    // 0 means nobody yet; actor numbers start at 1, so it cannot clash with a real one. Join fills
    // it and RemoveFromRoom hands it on.
    int master = 0;
    // Buffered calls in send order, by a key that only grows, so a newcomer can
    // be fed them a few at a time while calls are added and leavers' removed.
    std::map<uint64_t, CachedCall> cache;
    uint64_t nextCacheKey = 1;
    std::map<int, ActorCache> cacheByActor;

    bool Full() const { return actors.size() >= options.maxPlayers; }
    bool Joinable() const { return options.open && options.visible && !Full(); }
    // Walks the ordered map until a number is skipped: with actors 1, 2 and 4 it stops at 4 and
    // returns 3; an empty room gives 1. Numbers of players who left are therefore given out again.
    int LowestFreeActor() const {
        int a = 1;
        for (auto& [actor, peer] : actors) {
            if (actor != a) break;
            ++a;
        }
        return a;
    }
    // With except left at 0 nobody is skipped, which relies on no peer having id 0.
    std::vector<uint32_t> Peers(uint32_t except = 0) const {
        std::vector<uint32_t> out;
        out.reserve(actors.size());
        for (auto& [actor, peer] : actors)
            if (peer != except) out.push_back(peer);
        return out;
    }
    // A view whose id names no owner belongs to whoever is master now, so its owner changes when
    // the master does.
    int OwnerOf(int viewId) const {
        int owner = ViewOwnerById(viewId);
        return owner == 0 ? master : owner;
    }
};

// A reliable message waiting for its peer to take it, or a stretch of its room's
// buffered calls [cacheFrom, cacheTo) still to be fed to a newcomer.
struct Outgoing {
    // Null marks a stretch of the cache; the range below counts only then. A stretch adds nothing
    // to outboxBytes, so a long history alone does not get a newcomer cut off.
    SharedBytes data;
    uint64_t cacheFrom = 0, cacheTo = 0;
};

struct Peer {
    uint32_t id = 0;
    bool welcomed = false;
    std::string appId, gameVersion;
    // Null exactly when actor is 0; both are set in Join and cleared in RemoveFromRoom.
    Room* room = nullptr;
    int actor = 0;
    int badPackets = 0;
    // What the peer has not taken yet, in order. Everything reliable goes behind
    // it while it is not empty.
    std::deque<Outgoing> outbox;
    size_t outboxBytes = 0;
    // Bytes this peer may still send from its outbox, earned in Feed and dropped to zero once the
    // outbox is empty.
    size_t feedCredit = 0;
    bool backlogged = false;  // listed in Impl::backlogged
    bool cutOff = false;  // waiting to be disconnected at the end of the pass
};

// Text for the log: two properties come out as "a=1,b=2", none as "-".
std::string Describe(const Properties& p) {
    std::string s;
    for (auto& [k, v] : p) s += (s.empty() ? "" : ",") + k + "=" + v;
    return s.empty() ? "-" : s;
}

} // namespace

struct RoomsServer::Impl {
    ServerSettings settings;
    EnetTransport transport;
    std::unordered_map<uint32_t, Peer> peers;
    // The key is Room::seq, so the loops in OnCreate and OnJoinRandom meet the oldest room first.
    std::map<uint64_t, std::unique_ptr<Room>> rooms;  // by creation order
    uint64_t nextRoomSeq = 1;
    std::vector<TransportEvent> events;
    std::vector<uint32_t> backlogged;  // peers with a non-empty outbox, and some that emptied since
    size_t nextToFeed = 0;
    std::vector<uint32_t> toCut;
    std::deque<std::pair<Clock::time_point, uint32_t>> awaitingHello;  // in connect order
    size_t cachedBytes = 0;  // buffered calls of every room
    Clock::time_point nextCountersLine = Clock::now();

    // Written by the polling thread and read by Counters from other threads, hence atomic. The
    // cachedBytes here is a copy of the plain one above and must be stored again after each change
    // to it.
    struct AtomicCounters {
        std::atomic<uint64_t> roomsCreated{0}, roomsOpen{0}, playersConnected{0}, playersOnline{0},
            messagesIn{0}, messagesOut{0}, dropped{0}, refused{0}, kicked{0}, connectsRefused{0},
            connectsTimedOut{0}, silentCutOff{0}, slowCutOff{0}, cacheRefused{0}, cachedBytes{0};
    } counters;

    // A peer marked cutOff counts as gone: it gets no more messages and its packets are ignored,
    // though its entry stays until DisconnectCutOff. Code that must reach such a peer looks in
    // peers directly.
    Peer* Find(uint32_t id) {
        auto it = peers.find(id);
        return it == peers.end() || it->second.cutOff ? nullptr : &it->second;
    }

    // Reliable: straight to the transport while the peer keeps up, else into its
    // outbox. A peer whose outbox outgrows its bound does not read and is cut off.
    void Queue(Peer& p, Outgoing o) {
        // The flag keeps a peer from being listed twice, which would give it two shares in a pass.
        if (!p.backlogged) {
            p.backlogged = true;
            backlogged.push_back(p.id);
        }
        if (o.data) p.outboxBytes += o.data->size();
        p.outbox.push_back(std::move(o));
        // CutOff only marks the peer. Callers up the stack still hold references to it or are
        // walking a list of peers, so erasing it here would leave them with a dead reference.
        if (p.outboxBytes > settings.maxQueuedBytesPerPeer) CutOff(p);
    }
    // The outbox must be empty even if the transport has space, or a new message would overtake
    // the ones waiting.
    bool Direct(const Peer& p, size_t bytes) const { return p.outbox.empty() && transport.CanSendNow(p.id, bytes); }

    void SendTo(uint32_t id, const Bytes& b) {
        Peer* p = Find(id);
        if (!p) return;
        ++counters.messagesOut;
        if (Direct(*p, b.size())) transport.Send(id, kReliableChannel, b, true);
        else Queue(*p, {std::make_shared<const Bytes>(b)});
    }
    // All receivers share the one buffer: those that keep up are collected and sent to in one
    // call, and the outboxes of the others hold a reference instead of a copy.
    void SendToMany(const std::vector<uint32_t>& to, const SharedBytes& b, int channel, bool reliable) {
        std::vector<uint32_t> now;
        now.reserve(to.size());
        for (uint32_t id : to) {
            Peer* p = Find(id);
            if (!p) continue;
            ++counters.messagesOut;
            if (Direct(*p, b->size())) now.push_back(id);
            else if (reliable) Queue(*p, {b});
            // An unreliable update for a peer that is behind is dropped: a newer one follows.
        }
        transport.SendMany(now, channel, *b, reliable);
    }
    void SendToMany(const std::vector<uint32_t>& to, const Bytes& b, int channel, bool reliable) {
        SendToMany(to, std::make_shared<const Bytes>(b), channel, reliable);
    }

    // Hands waiting peers what the transport takes now, in order. Each pass every
    // waiting peer earns an equal share of the feed budget and sends what its
    // earnings cover (deficit round robin): a player owed one small call goes
    // out in the next pass however many peers wait for big ones.
    void FeedBacklogged() {
        // Rebuilt on each pass, leaving out peers that went away, were marked cutOff or whose
        // outbox emptied in the meantime, as when RemoveFromRoom takes out a cache stretch.
        std::vector<uint32_t> waiting;
        for (uint32_t id : backlogged) {
            Peer* p = Find(id);
            if (p && !p->outbox.empty()) waiting.push_back(id);
            else if (p) p->backlogged = false;
        }
        if (waiting.empty()) return backlogged.clear();
        // Who comes first changes from pass to pass, for when the transport runs out.
        size_t start = nextToFeed++ % waiting.size();
        std::rotate(waiting.begin(), waiting.begin() + static_cast<long>(start), waiting.end());
        // With 8 peers waiting each earns 32768 bytes; with 10000 the division gives 26, so the
        // floor of 64 applies and the pass may exceed its budget.
        size_t share = std::max<size_t>(kFeedBytesPerPass / waiting.size(), 64);
        // Find cannot return null here: Feed only sends, and neither removes a peer nor marks one.
        for (uint32_t id : waiting) Feed(*Find(id), share);
        std::erase_if(waiting, [&](uint32_t id) {
            Peer& p = *Find(id);
            p.backlogged = !p.outbox.empty();
            return !p.backlogged;
        });
        backlogged.swap(waiting);
    }
    void Feed(Peer& p, size_t share) {
        // Credit left from earlier passes adds up to the cap. With 100 peers waiting a share is
        // 2621 bytes, so a 6000-byte message waits for the third pass, when the credit is 7863,
        // and leaves 1863. A lone peer earns the whole budget but is held to 65536 per pass.
        p.feedCredit = std::min(p.feedCredit + share, kMaxFeedCredit);
        // Sends only if both the credit and the transport allow it. On false nothing has changed,
        // so the entry stays in front and the credit is kept for the next pass.
        auto take = [&](const Bytes& b) {
            if (b.size() > p.feedCredit || !transport.CanSendNow(p.id, b.size())) return false;
            transport.Send(p.id, kReliableChannel, b, true);
            p.feedCredit -= b.size();
            return true;
        };
        while (!p.outbox.empty()) {
            Outgoing& o = p.outbox.front();
            if (o.data) {
                if (!take(*o.data)) return;
                p.outboxBytes -= o.data->size();
                p.outbox.pop_front();
                continue;
            }
            // Searches by key instead of holding an iterator, because calls may be erased between
            // passes. For a stretch [1, 6) with 2 and 3 removed, sending 1 moves cacheFrom to 2
            // and the next search lands on 4.
            auto it = p.room ? p.room->cache.lower_bound(o.cacheFrom) : std::map<uint64_t, CachedCall>::iterator{};
            // Nothing of the stretch is left, so whatever waits behind it gets its turn.
            if (!p.room || it == p.room->cache.end() || it->first >= o.cacheTo) {
                p.outbox.pop_front();
                continue;
            }
            if (!take(*it->second.relay)) return;
            o.cacheFrom = it->first + 1;
        }
        p.feedCredit = 0;  // credit is for waiting, not to save up
    }

    void CutOff(Peer& p) {
        if (p.cutOff) return;
        p.cutOff = true;
        toCut.push_back(p.id);
    }
    // Cutting a peer off sends to its room, which can cut off more.
    void DisconnectCutOff() {
        // Goes by index because OnDisconnected tells the room, which may mark more peers and grow
        // toCut during the loop. New entries are handled in this same loop.
        for (size_t i = 0; i < toCut.size(); ++i) {
            // Searches peers directly, since Find hides the very peers listed here. A peer that
            // disconnected in the meantime is skipped.
            auto it = peers.find(toCut[i]);
            if (it == peers.end()) continue;
            Debug::LogWarning("peer " + std::to_string(it->first) + " disconnected: it does not read (" +
                              std::to_string(it->second.outboxBytes / 1024) + " KB waiting)");
            ++counters.slowCutOff;
            transport.DisconnectNow(it->first);
            OnDisconnected(it->first);
        }
        toCut.clear();
    }

    void DropSilentPeers(Clock::time_point now) {
        // The timeout is the same for every connection, so deadlines stand in connect order and
        // the loop can stop at the first one still ahead. Peers that said hello stay listed until
        // their deadline and are then passed over.
        while (!awaitingHello.empty() && awaitingHello.front().first <= now) {
            uint32_t id = awaitingHello.front().second;
            awaitingHello.pop_front();
            auto it = peers.find(id);
            if (it == peers.end() || it->second.welcomed) continue;
            ++counters.silentCutOff;
            transport.DisconnectNow(id);
            // Called by hand so the state goes at once; a Disconnected event that still arrives
            // for this id finds no entry and does nothing.
            OnDisconnected(id);
        }
    }

    void Refuse(Peer& p, RefuseReason reason, const std::string& text) {
        ++counters.refused;
        SendTo(p.id, Encode(NoticeMsg{reason, text}));
    }

    // A packet we cannot accept: dropped, counted, and the sender is cut off
    // when it keeps doing it.
    void BadPacket(Peer& p, const char* why) {
        ++counters.dropped;
        // With a limit of 16, fifteen bad packets are only dropped and the sixteenth ends the
        // connection. The peer is then erased and p is dead, so callers must return straight after
        // this method.
        if (++p.badPackets == settings.badPacketLimit) {
            Debug::LogWarning("peer " + std::to_string(p.id) + " disconnected: too many bad packets (last: " + why + ")");
            ++counters.kicked;
            uint32_t id = p.id;
            transport.DisconnectNow(id);
            OnDisconnected(id);
        }
    }

    void OnConnected(uint32_t id) {
        peers[id] = Peer{id};
        awaitingHello.emplace_back(Clock::now() + std::chrono::milliseconds(settings.helloTimeoutMs), id);
        ++counters.playersConnected;
        ++counters.playersOnline;
    }

    void OnDisconnected(uint32_t id) {
        // Uses peers and not Find, so that a peer marked cutOff is cleaned up too. The room must
        // be left before the erase, because RemoveFromRoom works on the entry.
        auto it = peers.find(id);
        if (it == peers.end()) return;
        if (it->second.room) RemoveFromRoom(it->second);
        peers.erase(it);
        --counters.playersOnline;
    }

    void OnReceived(uint32_t id, int channel, const Bytes& data) {
        Peer* found = Find(id);
        if (!found) return;
        Peer& p = *found;
        ++counters.messagesIn;
        // The checks run from cheap to specific: size, then kind and direction, then the hello.
        // Handlers other than OnHello can thus count on appId and gameVersion being set.
        if (data.size() > kMaxPacketSize) return BadPacket(p, "oversized");
        auto kind = PeekKind(data.data(), data.size());
        if (!kind || DirectionOf(*kind) != Direction::ToServer) return BadPacket(p, "unknown kind");
        if (!p.welcomed && *kind != MessageKind::Hello) return BadPacket(p, "no hello");
        switch (*kind) {
        case MessageKind::Hello: return OnHello(p, data);
        case MessageKind::CreateRoom: return OnCreate(p, data);
        case MessageKind::JoinRandom: return OnJoinRandom(p, data);
        case MessageKind::LeaveRoom: return OnLeave(p, data);
        case MessageKind::SetRoomState: return OnSetRoomState(p, data);
        case MessageKind::SendCall: return OnCall(p, data);
        case MessageKind::SendStream: return OnStream(p, data);
        default: return BadPacket(p, "unknown kind");
        }
    }

    void OnHello(Peer& p, const Bytes& data) {
        HelloMsg m;
        // A second hello counts as a bad packet; otherwise a player could change its application
        // or version while in a room of another partition.
        if (!Decode(data, m) || p.welcomed) return BadPacket(p, "bad hello");
        RefusedMsg refusal;
        if (m.protocolVersion != kProtocolVersion)
            refusal = {RefuseReason::BadProtocolVersion, "protocol " + std::to_string(kProtocolVersion) + " expected"};
        else if (m.appId.empty() || !settings.policy.KnowsApplication(m.appId))
            refusal = {RefuseReason::UnknownApplication, "unknown application"};
        // The peer stays in peers, not welcomed, until its Disconnected event arrives or
        // DropSilentPeers reaches its deadline.
        if (refusal.reason != RefuseReason::None) {
            ++counters.refused;
            SendTo(p.id, Encode(refusal));
            transport.Disconnect(p.id);
            return;
        }
        p.welcomed = true;
        p.appId = m.appId;
        p.gameVersion = m.gameVersion;
        SendTo(p.id, Encode(WelcomeMsg{}));
    }

    // Players meet only within equal partitions. The line break keeps the parts apart: without it,
    // "ab" with "1" and "a" with "b1" would both give "ab1".
    std::string PartitionOf(const Peer& p) const { return p.appId + '\n' + p.gameVersion; }

    void OnCreate(Peer& p, const Bytes& data) {
        CreateRoomMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad create");
        auto fail = [&](RefuseReason r, const std::string& text) {
            ++counters.refused;
            SendTo(p.id, Encode(JoinFailedMsg{r, text}));
        };
        if (p.room) return fail(RefuseReason::AlreadyInRoom, "already in a room");
        RoomOptions& o = m.options;
        // 0 asks for the largest room. It is replaced before the search below, so such a create
        // also matches a room made with that number spelled out.
        if (o.maxPlayers == 0) o.maxPlayers = kMaxRoomPlayers;
        if (o.maxPlayers > kMaxRoomPlayers) return fail(RefuseReason::BadRoomOptions, "too many players");
        std::string partition = PartitionOf(p);
        // Two players who create the same room at the same moment must still meet:
        // a create that matches a room still waiting for players joins that room.
        if (o.visible && o.open) {
            // Unlike a random join, this needs the properties to be equal in full, since the
            // player would otherwise land in a room other than the one it described.
            for (auto& [seq, room] : rooms) {
                if (room->partition == partition && room->Joinable() && room->options.maxPlayers == o.maxPlayers &&
                    room->options.customProperties == o.customProperties) {
                    Debug::Log("room " + room->name + ": create by peer " + std::to_string(p.id) +
                               " joins the waiting room");
                    return Join(*room, p, JoinKind::Joined);
                }
            }
        }
        // Checked after the search, so a server at its limit can still place a create in a waiting
        // room.
        if (rooms.size() >= settings.maxRooms) return fail(RefuseReason::ServerFull, "no more rooms");
        auto room = std::make_unique<Room>();
        room->seq = nextRoomSeq++;
        room->name = "room-" + std::to_string(room->seq);
        room->partition = std::move(partition);
        room->options = std::move(o);
        // Taken before the unique_ptr moves into the map; the room itself does not move, so r
        // stays good.
        Room& r = *room;
        rooms.emplace(r.seq, std::move(room));
        ++counters.roomsCreated;
        ++counters.roomsOpen;
        Debug::Log("room " + r.name + " created (" + p.appId + " " + p.gameVersion + ", " +
                   std::to_string(r.options.maxPlayers) + " players, " + Describe(r.options.customProperties) + ")");
        Join(r, p, JoinKind::Created);
    }

    void OnJoinRandom(Peer& p, const Bytes& data) {
        JoinRandomMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad join");
        if (p.room) {
            ++counters.refused;
            return SendTo(p.id, Encode(JoinFailedMsg{RefuseReason::AlreadyInRoom, "already in a room"}));
        }
        std::string partition = PartitionOf(p);
        for (auto& [seq, room] : rooms) {
            if (room->partition != partition || !room->Joinable()) continue;
            // 0 accepts a room of any size.
            if (m.maxPlayers != 0 && room->options.maxPlayers != m.maxPlayers) continue;
            bool match = true;
            // Only the expected properties are compared: a room may have more, and an empty list
            // matches every joinable room in the partition.
            for (auto& [k, v] : m.expected) {
                auto it = room->options.customProperties.find(k);
                if (it == room->options.customProperties.end() || it->second != v) {
                    match = false;
                    break;
                }
            }
            if (match) return Join(*room, p, JoinKind::Joined);
        }
        SendTo(p.id, Encode(JoinFailedMsg{RefuseReason::NoMatchingRoom, "no match found"}));
    }

    // The caller has checked that p is in no room and that this one has a place. The first to join
    // a new room becomes actor 1 and master.
    void Join(Room& room, Peer& p, JoinKind how) {
        int actor = room.LowestFreeActor();
        room.actors[actor] = p.id;
        if (room.master == 0) room.master = actor;
        p.room = &room;
        p.actor = actor;
        RoomJoinedMsg joined{how, room.name, actor, room.master, room.options, {}};
        for (auto& [a, peer] : room.actors) joined.actors.push_back(a);
        // The newcomer must learn its room and actor number before it gets any call, so this goes
        // out ahead of the cached ones.
        SendTo(p.id, Encode(joined));
        SendToMany(room.Peers(p.id), Encode(PlayerEnteredMsg{actor}), kReliableChannel, true);
        // Buffered calls reach the newcomer in send order, before any live traffic,
        // fed as fast as it reads them.
        if (!room.cache.empty()) Queue(p, {nullptr, room.cache.begin()->first, room.nextCacheKey});
        Debug::Log("room " + room.name + ": actor " + std::to_string(actor) + " joined (peer " + std::to_string(p.id) +
                   ", " + std::to_string(room.actors.size()) + "/" + std::to_string(room.options.maxPlayers) + ")");
    }

    void OnLeave(Peer& p, const Bytes& data) {
        LeaveRoomMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad leave");
        if (p.room) RemoveFromRoom(p);
        // Answered even when the peer was in no room, so a repeated leave still gets its reply.
        SendTo(p.id, Encode(RoomLeftMsg{}));
    }

    // Used for a leave and for a lost connection alike. The peer is unlinked before the others are
    // told, so it does not get the message about itself. The room may be gone on return.
    void RemoveFromRoom(Peer& p) {
        Room& room = *p.room;
        int actor = p.actor;
        room.actors.erase(actor);
        p.room = nullptr;
        p.actor = 0;
        // Calls of a room it left are not its business any more.
        std::erase_if(p.outbox, [](const Outgoing& o) { return !o.data; });
        if (room.options.cleanupCacheOnLeave) DropCache(room, actor);
        Debug::Log("room " + room.name + ": actor " + std::to_string(actor) + " left");
        if (room.actors.empty()) {
            Debug::Log("room " + room.name + " removed (empty)");
            // With cleanupCacheOnLeave off, calls of everyone who was here are still counted, and
            // they leave the server's total along with the room.
            for (auto& [a, cache] : room.cacheByActor) cachedBytes -= cache.bytes;
            counters.cachedBytes = cachedBytes;
            --counters.roomsOpen;
            rooms.erase(room.seq);
            return;
        }
        if (room.master == actor) {
            // The lowest number left takes over: of actors 2 and 5 it is 2. The message below
            // carries the new master, so players learn of both changes at once.
            room.master = room.actors.begin()->first;
            Debug::Log("room " + room.name + ": actor " + std::to_string(room.master) + " is master");
        }
        SendToMany(room.Peers(), Encode(PlayerLeftMsg{actor, room.master}), kReliableChannel, true);
    }

    void DropCache(Room& room, int actor) {
        auto it = room.cacheByActor.find(actor);
        if (it == room.cacheByActor.end()) return;
        // Stretches waiting in outboxes hold keys only and skip the erased ones. A relay already
        // queued as live traffic keeps its own reference to the bytes and is still delivered.
        for (uint64_t key : it->second.keys) room.cache.erase(key);
        cachedBytes -= it->second.bytes;
        counters.cachedBytes = cachedBytes;
        room.cacheByActor.erase(it);
    }

    void OnSetRoomState(Peer& p, const Bytes& data) {
        SetRoomStateMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad room state");
        if (!p.room) return Refuse(p, RefuseReason::NotInRoom, "not in a room");
        Room& room = *p.room;
        if (room.master != p.actor) return Refuse(p, RefuseReason::MasterOnly, "only the master changes the room");
        room.options.visible = m.visible;
        room.options.open = m.open;
        Debug::Log("room " + room.name + ": " + (m.open ? "open" : "closed") + ", " + (m.visible ? "visible" : "hidden"));
        // Goes to the master as well, which thereby learns that its change took effect.
        SendToMany(room.Peers(), Encode(RoomStateChangedMsg{m.visible, m.open}), kReliableChannel, true);
    }

    void OnCall(Peer& p, const Bytes& data) {
        SendCallMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad call");
        if (!p.room) return Refuse(p, RefuseReason::NotInRoom, "call " + m.method + " outside a room");
        Room& room = *p.room;
        auto rule = settings.policy.RuleFor(p.appId, m.method);
        // No rule means the application's policy does not let this call through; the master and
        // owner checks below narrow what a rule permits.
        if (!rule) return Refuse(p, RefuseReason::CallNotAllowed, "call " + m.method + " is not allowed");
        if (*rule == CallRule::MasterOnly && room.master != p.actor)
            return Refuse(p, RefuseReason::MasterOnly, "call " + m.method + " is for the master only");
        if (*rule == CallRule::OwnerOnly && room.OwnerOf(m.viewId) != p.actor)
            return Refuse(p, RefuseReason::OwnerOnly, "call " + m.method + " is for the view's owner only");
        // The actor number comes from the server's own record of the sender, not from the packet.
        // The cache and all receivers share this one buffer.
        auto relay = std::make_shared<const Bytes>(MakeCallRelay(p.actor, data.data(), data.size()));
        if (m.buffered) {
            ActorCache& mine = room.cacheByActor[p.actor];
            // Both limits are tested before anything is stored, and a refused call is not relayed
            // either: players present would otherwise see a call that later ones never get.
            if (mine.keys.size() + 1 > kMaxCachedCallsPerActor || mine.bytes + relay->size() > kMaxCachedBytesPerActor)
                return Refuse(p, RefuseReason::CacheFull, "call " + m.method + ": buffered calls are full");
            if (cachedBytes + relay->size() > settings.maxCachedBytes) {
                ++counters.cacheRefused;
                return Refuse(p, RefuseReason::CacheFull, "call " + m.method + ": the server's buffered calls are full");
            }
            uint64_t key = room.nextCacheKey++;
            mine.keys.push_back(key);
            mine.bytes += relay->size();
            cachedBytes += relay->size();
            counters.cachedBytes = cachedBytes;
            room.cache.emplace(key, CachedCall{p.actor, relay});
        }
        // For AllViaServer the sender gets its own call back too, in the order in which the server
        // relays calls to everyone; otherwise it is left out.
        uint32_t except = m.target == CallTarget::AllViaServer ? 0 : p.id;
        SendToMany(room.Peers(except), relay, kReliableChannel, true);
    }

    void OnStream(Peer& p, const Bytes& data) {
        SendStreamMsg m;
        if (!Decode(data, m)) return BadPacket(p, "bad stream");
        if (!p.room) return;  // late packets after a leave are normal
        Room& room = *p.room;
        StreamRelayMsg relay{p.actor, m.sequence, {}};
        for (auto& v : m.views) {
            // Views the sender does not own are left out and counted one by one, without a notice;
            // the rest of the packet still goes through.
            if (room.OwnerOf(v.viewId) == p.actor) relay.views.push_back(std::move(v));
            else ++counters.refused;
        }
        if (relay.views.empty() || room.actors.size() < 2) return;
        SendToMany(room.Peers(p.id), Encode(relay), kStreamChannel, false);
    }
};

RoomsServer::RoomsServer(ServerSettings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
RoomsServer::~RoomsServer() = default;

bool RoomsServer::Start() {
    auto& s = impl_->settings;
    ListenLimits limits;
    limits.maxConnectingPerAddress = s.maxConnectingPerAddress;
    limits.maxPeersPerAddress = s.maxPeersPerAddress;
    limits.handshakeTimeoutMs = static_cast<uint32_t>(s.handshakeTimeoutMs);
    if (!impl_->transport.Listen(s.bindAddress, s.port, s.maxPeers, kChannelCount, limits)) {
        Debug::LogError("rooms server cannot listen on " + s.bindAddress + ":" + std::to_string(s.port));
        return false;
    }
    // Logs Port() and not the setting, which may be 0 for any free port.
    Debug::Log("rooms server listening on " + s.bindAddress + ":" + std::to_string(Port()) +
               (s.policy.IsOpen() ? " (no call policy: every call is allowed)" : ""));
    return true;
}

uint16_t RoomsServer::Port() const { return impl_->transport.LocalPort(); }

void RoomsServer::Poll(int timeoutMs) {
    auto& m = *impl_;
    m.events.clear();
    m.transport.Service(m.events, timeoutMs);
    // Right after the transport sent what it had: who is waiting gets the next share.
    m.FeedBacklogged();
    for (auto& e : m.events) {
        switch (e.type) {
        case TransportEvent::Type::Connected: m.OnConnected(e.peer); break;
        case TransportEvent::Type::Disconnected: m.OnDisconnected(e.peer); break;
        case TransportEvent::Type::Received: m.OnReceived(e.peer, e.channel, e.data); break;
        }
    }
    auto now = Clock::now();
    m.DropSilentPeers(now);
    // Comes after everything else in the pass that can send, since any send may mark a peer that
    // does not read.
    m.DisconnectCutOff();
    // Copied into atomics so that Counters does not touch the transport from another thread.
    m.counters.connectsRefused = m.transport.Counters().connectsRefused;
    m.counters.connectsTimedOut = m.transport.Counters().connectsTimedOut;
    if (m.settings.countersLogIntervalMs > 0 && now >= m.nextCountersLine) {
        if (m.counters.playersConnected > 0 || m.counters.connectsRefused > 0) Debug::Log(CountersLine());
        // Counted from now and not from the previous deadline, so a long stall gives one late line
        // instead of a burst.
        m.nextCountersLine = now + std::chrono::milliseconds(m.settings.countersLogIntervalMs);
    }
}

void RoomsServer::Run(const std::atomic<bool>& stop) {
    // Replies queued by one pass go out at the start of the next, which follows at
    // once: a flush of its own would sweep every peer a second time.
    while (!stop.load(std::memory_order_relaxed)) Poll(5);
    // No pass follows to send what the last one queued in the transport, so it is flushed here.
    impl_->transport.Flush();
}

void RoomsServer::Stop() {
    for (auto& [id, peer] : impl_->peers) impl_->transport.DisconnectNow(id);
    impl_->transport.Flush();
    impl_->transport.Close();
}

ServerCounters RoomsServer::Counters() const {
    auto& c = impl_->counters;
    // Filled by position: the order must match the fields of ServerCounters, and a swap would
    // still compile. Each value is read on its own, so numbers taken during a pass may be slightly
    // out of step with each other.
    return {c.roomsCreated,     c.roomsOpen,      c.playersConnected, c.playersOnline, c.messagesIn,
            c.messagesOut,      c.dropped,        c.refused,          c.kicked,        c.connectsRefused,
            c.connectsTimedOut, c.silentCutOff,   c.slowCutOff,       c.cacheRefused,  c.cachedBytes};
}

std::string RoomsServer::CountersLine() const {
    auto c = Counters();
    return "rooms: " + std::to_string(c.roomsCreated) + " created, " + std::to_string(c.roomsOpen) +
           " open; players: " + std::to_string(c.playersConnected) + " connected, " + std::to_string(c.playersOnline) +
           " online; messages: " + std::to_string(c.messagesIn) + " in, " + std::to_string(c.messagesOut) +
           " out; drops: " + std::to_string(c.dropped) + " bad packets, " + std::to_string(c.refused) + " refused, " +
           std::to_string(c.kicked) + " peers cut off; connects: " + std::to_string(c.connectsRefused) + " refused, " +
           std::to_string(c.connectsTimedOut) + " timed out; cut off: " + std::to_string(c.silentCutOff) +
           " silent, " + std::to_string(c.slowCutOff) + " not reading; buffered calls: " +
           std::to_string(c.cachedBytes / 1024) + " KB, " + std::to_string(c.cacheRefused) + " refused (server full)";
}

} // namespace Engine::Rooms
