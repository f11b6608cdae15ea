/*
 * Runs the client end of a rooms connection, from the hello through create, join and leave to
 * remote calls and view streams. Room requests and calls update local state and queue bytes in
 * outgoing_; Service polls the transport, passes arrived messages to HandleMessage in order and
 * flushes the queue at the send rate. link_ and pending_ decide what is allowed next, while
 * inRoom_ guards the room fields that EnterRoom fills. Results reach listeners through Raise and
 * views through DispatchCall and ReadStream. Offline mode bypasses the transport and answers
 * inside the call.
 */
#include "engine/rooms/RoomsClient.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/rooms/NetworkView.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Engine::Rooms {
namespace {

// The fallback for Now() when no clock is set. Its zero point is arbitrary, so only differences
// between two readings mean anything.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Checks what the server would refuse, so the caller hears about it here.
bool ArgumentsFit(const std::vector<CallArgument>& args) {
    if (args.size() > kMaxArguments) return false;
    for (auto& a : args) {
        if (auto* s = std::get_if<std::string>(&a); s && s->size() > kMaxArgumentBytes) return false;
        if (auto* b = std::get_if<std::vector<uint8_t>>(&a); b && b->size() > kMaxArgumentBytes) return false;
    }
    return true;
}

// listed is the number of lobby property names, held to the same count limit as the properties; a
// join has none and passes 0.
bool OptionsFit(const Properties& props, size_t listed) {
    if (props.size() > kMaxProperties || listed > kMaxProperties) return false;
    for (auto& [k, v] : props)
        if (k.size() > kMaxPropertyLength || v.size() > kMaxPropertyLength) return false;
    return true;
}

} // namespace

// Passing the given rates through the setters brings them into 1..1000 before Service divides by
// them.
RoomsClient::RoomsClient(RoomsSettings settings) : settings_(std::move(settings)), views_(*this) {
    SetSendRate(settings_.sendRate);
    SetSerializationRate(settings_.serializationRate);
}

RoomsClient::~RoomsClient() { ResetQuietly(); }

namespace {
// The lambda reaches Main() when the hook runs, not here: this function is called while Main() is
// still initializing its statics.
void AddServiceHook() {
    // Early in the frame, before the web client, so room news is there for Update.
    Runtime::AddHook(HookPhase::FrameBegin, [] { RoomsClient::Main().Service(); }, -110);
}
} // namespace

RoomsClient& RoomsClient::Main() {
    static RoomsClient client;
    // A static only for its initializer, which runs once, after client is built. The reset handler
    // adds the hook again but not the clock, since ResetQuietly leaves clock_ in place.
    static const bool attached = [] {
        client.SetClock([] { return Time::unscaledTimeAsDouble(); });
        AddServiceHook();
        Runtime::AddResetHandler([] {
            client.ResetQuietly();
            AddServiceHook();
        });
        return true;
    }();
    (void)attached;
    return client;
}

// Settings, clock, views, statistics and the stream sequence survive. With both tick times at 0,
// the next Service serializes and sends without waiting out an old interval.
void RoomsClient::ResetQuietly() {
    listeners_.clear();
    DropConnection();
    reportFailedConnect_ = false;
    offline_ = false;
    queueRunning_ = true;
    nextSend_ = nextSerialize_ = 0;
}

void RoomsClient::DropConnection() {
    if (transport_.IsOpen()) {
        // What is queued still goes, then a goodbye (nothing if the peer is gone).
        FlushOutgoing();
        transport_.DisconnectNow(peer_);
        transport_.Close();
    }
    // Must follow the flush above: FlushOutgoing sends nothing once link_ is Disconnected, and a
    // final leave message would be lost.
    link_ = Link::Disconnected;
    pending_ = Pending::None;
    awaitingLeft_ = cancelledJoins_ = 0;
    incoming_.clear();
    outgoing_.clear();
    ClearRoom();
}

void RoomsClient::SetSendRate(int perSecond) { settings_.sendRate = std::clamp(perSecond, 1, 1000); }

void RoomsClient::SetSerializationRate(int perSecond) { settings_.serializationRate = std::clamp(perSecond, 1, 1000); }

// Stored as well as applied, because ConnectUsingSettings sets the transport's conditions from
// settings_ again.
void RoomsClient::SetLinkConditions(const LinkConditions& conditions) {
    settings_.link = conditions;
    transport_.SetLinkConditions(conditions);
}

double RoomsClient::Now() const { return clock_ ? clock_() : SteadySeconds(); }

// Connected means the transport is up and the hello is sent; Ready means the server's Welcome was
// processed as well.
bool RoomsClient::IsConnected() const { return offline_ || link_ == Link::Connected || link_ == Link::Ready; }

// A create or join still waiting for its answer makes the client not ready, so a second request is
// refused until then.
bool RoomsClient::IsConnectedAndReady() const { return offline_ || (link_ == Link::Ready && pending_ == Pending::None); }

bool RoomsClient::SetOfflineMode(bool on) {
    if (on == offline_) return true;
    if (link_ != Link::Disconnected) {
        Debug::LogWarning("Rooms: offline mode can only change while disconnected");
        return false;
    }
    if (!on && inRoom_) {
        ClearRoom();
        Raise([](RoomsListener* l) { l->OnLeftRoom(); });
    }
    offline_ = on;
    return true;
}

bool RoomsClient::ConnectUsingSettings(const std::string& gameVersion) {
    if (offline_) {
        Debug::LogWarning("Rooms: connect ignored in offline mode");
        return false;
    }
    if (link_ != Link::Disconnected) return false;
    settings_.gameVersion = gameVersion;
    transport_.SetLinkConditions(settings_.link);
    peer_ = transport_.Connect(settings_.serverAddress, settings_.port, kChannelCount);
    if (!peer_) {
        Debug::LogWarning("Rooms: cannot connect to " + settings_.serverAddress + ":" + std::to_string(settings_.port));
        // The next Service raises OnDisconnected for this, so the caller gets true and then a
        // notification, as with a connect that fails later.
        reportFailedConnect_ = true;
        return true;
    }
    link_ = Link::Connecting;
    // One deadline covers both the transport connect and the wait for Welcome. With a timeout of
    // 5000 ms at time 12.0 it falls at 17.0.
    connectDeadline_ = Now() + settings_.connectTimeoutMs / 1000.0;
    return true;
}

void RoomsClient::Disconnect() {
    if (offline_) {
        // Offline mode ends with the connection it stood in for.
        offline_ = false;
        // Read before ClearRoom resets inRoom_; otherwise OnLeftRoom would not be raised.
        bool wasInRoom = inRoom_;
        ClearRoom();
        if (wasInRoom) Raise([](RoomsListener* l) { l->OnLeftRoom(); });
        Raise([](RoomsListener* l) { l->OnDisconnected("disconnected"); });
        return;
    }
    if (link_ == Link::Disconnected) return;
    // Send only queues this; HandleConnectionLost goes through DropConnection, which flushes the
    // queue before it closes the transport.
    if (inRoom_) Send(Encode(LeaveRoomMsg{}));
    HandleConnectionLost("disconnected");
}

bool RoomsClient::CreateRoom(const RoomOptions& options) {
    if (inRoom_) {
        Debug::LogWarning("Rooms: create refused: already in a room");
        return false;
    }
    if (!IsConnectedAndReady()) {
        Debug::LogWarning("Rooms: create refused: not connected and ready");
        return false;
    }
    if (options.maxPlayers > kMaxRoomPlayers || !OptionsFit(options.customProperties, options.lobbyProperties.size())) {
        Debug::LogWarning("Rooms: create refused: room options beyond the limits");
        return false;
    }
    if (offline_) {
        // The player is actor 1 and master of a room with one member. Both notifications are
        // raised before this returns, in the order an online create gives them.
        RoomJoinedMsg local{JoinKind::Created, "offline room", 1, 1, options, {1}};
        EnterRoom(local);
        Raise([](RoomsListener* l) { l->OnCreatedRoom(); });
        Raise([](RoomsListener* l) { l->OnJoinedRoom(); });
        return true;
    }
    // Blocks further creates and joins until RoomJoined or JoinFailed clears it, and tells
    // JoinFailed which failure to raise.
    pending_ = Pending::Create;
    Send(Encode(CreateRoomMsg{options}));
    return true;
}

bool RoomsClient::JoinRandomRoom(const Properties& expected, uint8_t maxPlayers) {
    if (inRoom_) {
        Debug::LogWarning("Rooms: join refused: already in a room");
        return false;
    }
    if (!IsConnectedAndReady()) {
        Debug::LogWarning("Rooms: join refused: not connected and ready");
        return false;
    }
    if (!OptionsFit(expected, 0)) {
        Debug::LogWarning("Rooms: join refused: expected properties beyond the limits");
        return false;
    }
    if (offline_) {
        // Offline there is no room to search for, so a join creates one with the expected
        // properties, and listeners hear OnCreatedRoom before OnJoinedRoom.
        RoomOptions options;
        options.maxPlayers = maxPlayers;
        options.customProperties = expected;
        return CreateRoom(options);
    }
    pending_ = Pending::JoinRandom;
    Send(Encode(JoinRandomMsg{expected, maxPlayers}));
    return true;
}

void RoomsClient::LeaveRoom() {
    if (!inRoom_) {
        // A join still on its way: the server answers it, then takes the leave.
        if (!offline_ && pending_ != Pending::None) {
            pending_ = Pending::None;
            // The counter swallows the answer to the abandoned request. Create, leave, then join
            // again: the first answer takes it from 1 to 0 and is ignored, the second enters the
            // room. This relies on the reliable channel keeping answers in order.
            ++cancelledJoins_;
            Send(Encode(LeaveRoomMsg{}));
        }
        return;
    }
    // The local room is gone at once, so relays still arriving for it are ignored. Online,
    // OnLeftRoom waits for the server's RoomLeft or for the connection to end.
    ClearRoom();
    if (offline_) {
        Raise([](RoomsListener* l) { l->OnLeftRoom(); });
        return;
    }
    ++awaitingLeft_;
    Send(Encode(LeaveRoomMsg{}));
}

// The local copy changes without waiting for the server. IsMasterClient also requires a room, so
// this is refused outside one.
bool RoomsClient::CloseRoom() {
    if (!IsMasterClient()) {
        Debug::LogWarning("Rooms: only the master closes the room");
        return false;
    }
    room_.visible = false;
    room_.open = false;
    if (!offline_) Send(Encode(SetRoomStateMsg{false, false}));
    return true;
}

bool RoomsClient::Call(int viewId, const std::string& method, CallTarget target, bool buffered,
                       std::vector<CallArgument> args) {
    if (!inRoom_) {
        Debug::LogWarning("Rooms: call " + method + " dropped: not in a room");
        ++stats_.callsDropped;
        return false;
    }
    if (method.empty() || method.size() > kMaxNameLength || !ArgumentsFit(args)) {
        Debug::LogWarning("Rooms: call " + method + " dropped: beyond the protocol's limits");
        ++stats_.callsDropped;
        return false;
    }
    ++stats_.callsSent;
    if (offline_) {
        // A room of one: everything but "others" comes straight back.
        if (target != CallTarget::Others) DispatchCall({localActor_, viewId, method, std::move(args)});
        return true;
    }
    // args is not moved here because the local run below still needs it.
    Bytes bytes = Encode(SendCallMsg{target, buffered, viewId, method, args});
    // Arguments can pass their own limits and still be too large together: three strings of 4096
    // bytes make 12288, above the 8192 of one packet.
    if (bytes.size() > kMaxPacketSize) {
        Debug::LogWarning("Rooms: call " + method + " dropped: too large");
        ++stats_.callsDropped;
        return false;
    }
    Send(bytes);
    // Runs after the call is queued, so calls made by the handler are queued behind it.
    // AllViaServer is not run here; it comes back as a CallRelay.
    if (target == CallTarget::All) DispatchCall({localActor_, viewId, method, std::move(args)});
    return true;
}

// Null and repeated listeners are ignored; a second entry would hear each notification twice.
void RoomsClient::AddListener(RoomsListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void RoomsClient::RemoveListener(RoomsListener* listener) { std::erase(listeners_, listener); }

// Walks a copy, so listeners may change the list. One removed during the round is skipped by the
// lookup, since it may no longer exist; one added waits for the next notification. A throw is
// logged and the remaining listeners are still told.
template <class F>
void RoomsClient::Raise(F&& f) {
    auto snapshot = listeners_;
    for (RoomsListener* l : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
        try {
            f(l);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Rooms: a listener threw: ") + e.what());
        } catch (...) {
            Debug::LogError("Rooms: a listener threw");
        }
    }
}

// Nothing leaves here; the bytes wait for FlushOutgoing, where reliable also selects the channel.
void RoomsClient::Send(const Bytes& bytes, bool reliable) { outgoing_.emplace_back(bytes, reliable); }

void RoomsClient::FlushOutgoing() {
    // Returns without clearing, so the queue is kept while there is no connection to send it on.
    if (outgoing_.empty() || !transport_.IsOpen() || link_ == Link::Disconnected) return;
    for (auto& [bytes, reliable] : outgoing_)
        transport_.Send(peer_, reliable ? kReliableChannel : kStreamChannel, bytes, reliable);
    outgoing_.clear();
    transport_.Flush();
}

void RoomsClient::Service() {
    double now = Now();
    if (transport_.IsOpen()) {
        std::vector<TransportEvent> events;
        transport_.Service(events, 0);
        for (auto& e : events) {
            if (e.peer != peer_) continue;
            switch (e.type) {
            case TransportEvent::Type::Connected:
                link_ = Link::Connected;
                // The hello opens the conversation, so it does not wait for the send tick.
                transport_.Send(peer_, kReliableChannel, Encode(HelloMsg{kProtocolVersion, settings_.appId, settings_.gameVersion}), true);
                transport_.Flush();
                break;
            // Queued rather than handled at once, so messages that arrived before the loss are
            // processed first.
            case TransportEvent::Type::Disconnected: incoming_.push_back({true, 0, {}}); break;
            case TransportEvent::Type::Received: incoming_.push_back({false, e.channel, std::move(e.data)}); break;
            }
        }
    }
    if (reportFailedConnect_) {
        reportFailedConnect_ = false;
        Raise([](RoomsListener* l) { l->OnDisconnected("cannot reach the server"); });
    }
    if ((link_ == Link::Connecting || link_ == Link::Connected) && now >= connectDeadline_) {
        Debug::LogWarning("Rooms: connecting to " + settings_.serverAddress + " timed out");
        HandleConnectionLost("connect timed out");
    }
    while (queueRunning_ && !incoming_.empty()) {
        // Taken out of the queue before processing, because a handler may disconnect, which clears
        // incoming_. The loop condition is tested again each time, so a handler that holds the
        // queue leaves the rest waiting.
        Incoming in = std::move(incoming_.front());
        incoming_.pop_front();
        Process(in);
    }
    // A clock that jumped back (a runtime reset) must not stall the ticks.
    if (nextSerialize_ - now > 1.0 / settings_.serializationRate) nextSerialize_ = now;
    // At 10 sends per second, nextSend_ 500.1 and now 2.0 differ by 498.1, more than the 0.1
    // interval, so the tick becomes due at once.
    if (nextSend_ - now > 1.0 / settings_.sendRate) nextSend_ = now;
    // Serializing comes before the send tick, so fresh stream data can leave in the same Service.
    // Holding the message queue stops the streaming but not the flush.
    if (now >= nextSerialize_) {
        nextSerialize_ = now + 1.0 / settings_.serializationRate;
        if (queueRunning_) StreamViews();
    }
    if (now >= nextSend_) {
        nextSend_ = now + 1.0 / settings_.sendRate;
        FlushOutgoing();
    }
}

void RoomsClient::Process(const Incoming& in) {
    if (in.disconnected) HandleConnectionLost("connection lost");
    else HandleMessage(in.data);
}

void RoomsClient::HandleConnectionLost(const std::string& reason) {
    // Also true when the player left but the server has not confirmed it, as OnLeftRoom is still
    // owed then. Must be read before DropConnection zeroes the counter.
    bool wasInRoom = inRoom_ || awaitingLeft_ > 0;
    DropConnection();
    if (wasInRoom) Raise([](RoomsListener* l) { l->OnLeftRoom(); });
    Raise([&reason](RoomsListener* l) { l->OnDisconnected(reason); });
}

// Raises nothing itself; callers notify afterwards, when all room fields are set.
void RoomsClient::EnterRoom(const RoomJoinedMsg& m) {
    inRoom_ = true;
    roomName_ = m.roomName;
    room_ = m.options;
    localActor_ = m.localActor;
    master_ = m.masterActor;
    actors_.assign(m.actors.begin(), m.actors.end());
    // PlayerEntered inserts by binary search, which needs this order.
    std::sort(actors_.begin(), actors_.end());
}

// Both actor numbers become -1 and so compare equal, which is why IsMasterClient tests inRoom_
// first.
void RoomsClient::ClearRoom() {
    inRoom_ = false;
    roomName_.clear();
    room_ = RoomOptions{};
    localActor_ = -1;
    master_ = -1;
    actors_.clear();
}

void RoomsClient::HandleMessage(const Bytes& data) {
    auto kind = PeekKind(data.data(), data.size());
    auto bad = [this] {
        ++stats_.badPackets;
        Debug::LogWarning("Rooms: dropped a malformed message from the server");
    };
    // Kinds below 64 are the client's own requests; one coming from the server counts as a bad
    // packet, as does a body that fails to decode.
    if (!kind || DirectionOf(*kind) != Direction::ToClient) return bad();
    switch (*kind) {
    case MessageKind::Welcome: {
        WelcomeMsg m;
        if (!Decode(data, m)) return bad();
        // A Welcome in any other state is ignored, so OnConnectedToMaster is raised once per
        // connection.
        if (link_ != Link::Connected) return;
        link_ = Link::Ready;
        Raise([](RoomsListener* l) { l->OnConnectedToMaster(); });
        return;
    }
    case MessageKind::Refused: {
        RefusedMsg m;
        if (!Decode(data, m)) return bad();
        Debug::LogWarning("Rooms: the server refused the connection: " + m.text);
        return HandleConnectionLost(m.text);
    }
    case MessageKind::RoomJoined: {
        RoomJoinedMsg m;
        if (!Decode(data, m)) return bad();
        // This answers a join that LeaveRoom gave up, so it must neither enter the room nor touch
        // pending_, which may belong to a newer request.
        if (cancelledJoins_ > 0) {
            --cancelledJoins_;
            return;
        }
        pending_ = Pending::None;
        EnterRoom(m);
        if (m.how == JoinKind::Created) Raise([](RoomsListener* l) { l->OnCreatedRoom(); });
        Raise([](RoomsListener* l) { l->OnJoinedRoom(); });
        return;
    }
    case MessageKind::JoinFailed: {
        JoinFailedMsg m;
        if (!Decode(data, m)) return bad();
        if (cancelledJoins_ > 0) {
            --cancelledJoins_;
            return;
        }
        Pending was = pending_;
        // Cleared before raising, so a listener can create a room straight from the failure
        // notification; the saved value still picks which one to raise.
        pending_ = Pending::None;
        if (was == Pending::JoinRandom) Raise([&m](RoomsListener* l) { l->OnJoinRandomFailed(m.text); });
        else Raise([&m](RoomsListener* l) { l->OnCreateRoomFailed(m.text); });
        return;
    }
    case MessageKind::RoomLeft: {
        RoomLeftMsg m;
        if (!Decode(data, m)) return bad();
        // No confirmation is owed here, so OnLeftRoom is not raised.
        if (awaitingLeft_ == 0) return;
        --awaitingLeft_;
        Raise([](RoomsListener* l) { l->OnLeftRoom(); });
        return;
    }
    case MessageKind::PlayerEntered: {
        PlayerEnteredMsg m;
        if (!Decode(data, m)) return bad();
        if (!inRoom_ || std::find(actors_.begin(), actors_.end(), m.actor) != actors_.end()) return;
        // Keeps the list sorted: actor 2 entering {1, 3} gives {1, 2, 3}. An actor already listed
        // was turned away above.
        actors_.insert(std::upper_bound(actors_.begin(), actors_.end(), m.actor), m.actor);
        Raise([&m](RoomsListener* l) { l->OnPlayerEntered(m.actor); });
        return;
    }
    case MessageKind::PlayerLeft: {
        PlayerLeftMsg m;
        if (!Decode(data, m)) return bad();
        if (!inRoom_) return;
        std::erase(actors_, m.actor);
        // Compared before master_ is overwritten. master_ is updated before OnPlayerLeft, so
        // listeners already see the new master, and inRoom_ is tested again because one of them
        // may leave the room.
        bool masterChanged = m.masterActor != master_;
        master_ = m.masterActor;
        Raise([&m](RoomsListener* l) { l->OnPlayerLeft(m.actor); });
        if (masterChanged && inRoom_) Raise([&m](RoomsListener* l) { l->OnMasterChanged(m.masterActor); });
        return;
    }
    case MessageKind::CallRelay: {
        CallRelayMsg m;
        if (!Decode(data, m)) return bad();
        if (!inRoom_) return;  // left already; it was meant for the old room
        ++stats_.callsReceived;
        DispatchCall({m.sender, m.viewId, std::move(m.method), std::move(m.args)});
        return;
    }
    case MessageKind::StreamRelay: {
        StreamRelayMsg m;
        if (!Decode(data, m)) return bad();
        if (inRoom_) ReadStream(m);
        return;
    }
    case MessageKind::RoomStateChanged: {
        RoomStateChangedMsg m;
        if (!Decode(data, m)) return bad();
        if (!inRoom_) return;
        room_.visible = m.visible;
        room_.open = m.open;
        return;
    }
    case MessageKind::Notice: {
        NoticeMsg m;
        if (!Decode(data, m)) return bad();
        Debug::LogWarning("Rooms: the server refused a request: " + m.text);
        return;
    }
    default: return bad();
    }
}

// Serves both relayed calls and local runs from Call. Exceptions from a handler stop here, so they
// do not break out of Service or into the caller of Call.
void RoomsClient::DispatchCall(const RemoteCall& call) {
    NetworkView* view = views_.Find(call.viewId);
    if (!view) {
        ++stats_.callsDropped;
        Debug::LogWarning("Rooms: call " + call.method + " for unknown view " + std::to_string(call.viewId) + " dropped");
        return;
    }
    try {
        if (!view->Dispatch(call)) {
            ++stats_.callsDropped;
            Debug::LogWarning("Rooms: view " + std::to_string(call.viewId) + " has no call " + call.method);
        }
    } catch (const std::exception& e) {
        Debug::LogError("Rooms: call " + call.method + " threw: " + e.what());
    } catch (...) {
        Debug::LogError("Rooms: call " + call.method + " threw");
    }
}

void RoomsClient::StreamViews() {
    if (offline_ || !inRoom_ || link_ != Link::Ready || actors_.size() < 2) return;
    // Ids are collected first and looked up again below, because an observer may add or remove
    // views while it writes, which would disturb a walk over the registry.
    std::vector<int> ids;
    for (auto& [id, view] : views_.All())
        if (view->IsMine() && !view->Observers().empty()) ids.push_back(id);
    if (ids.empty()) return;
    // Messages split from one tick share this sequence number. That works because AcceptStream
    // compares per view, and a view is written once per tick.
    SendStreamMsg msg{++streamSequence_, {}};
    size_t size = 8;
    auto send = [&] {
        if (msg.views.empty()) return;
        Send(Encode(msg), false);
        ++stats_.streamsSent;
        msg.views.clear();
        size = 8;
    };
    for (int id : ids) {
        NetworkView* view = views_.Find(id);
        if (!view) continue;
        ViewStream stream = ViewStream::ForWriting();
        auto observers = view->Observers();
        for (StreamObserver* o : observers) o->OnSerializeView(stream);
        if (stream.Data().empty()) continue;
        if (stream.Data().size() > kMaxStreamBytes) {
            Debug::LogWarning("Rooms: view " + std::to_string(id) + " streams too much; update dropped");
            continue;
        }
        // size estimates the encoded message. With 1024 bytes per view an entry counts 1030: seven
        // reach 7218, and an eighth would make 8248, above 8192, so the seven are sent first.
        size_t entry = 6 + stream.Data().size();
        if (msg.views.size() == kMaxStreamViews || size + entry > kMaxPacketSize) send();
        msg.views.push_back({id, stream.Data()});
        size += entry;
    }
    send();
}

void RoomsClient::ReadStream(const StreamRelayMsg& m) {
    for (auto& entry : m.views) {
        NetworkView* view = views_.Find(entry.viewId);
        // The owner never reads its own view back; older data than we have is stale.
        if (!view || view->IsMine() || !view->AcceptStream(m.sender, m.sequence)) {
            ++stats_.streamsDropped;
            continue;
        }
        ViewStream stream = ViewStream::ForReading(entry.data);
        auto observers = view->Observers();
        // The observers share one stream in the order they were added, so both ends must add them
        // in the same order to read what was written for them.
        for (StreamObserver* o : observers) o->OnSerializeView(stream);
        ++stats_.streamsReceived;
    }
}

} // namespace Engine::Rooms
