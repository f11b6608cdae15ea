#include "engine/rooms/Messages.h"

#include "engine/rooms/ByteReader.h"
#include "engine/rooms/ByteWriter.h"

namespace Engine::Rooms {
namespace {

ByteWriter Begin(MessageKind kind) {
    ByteWriter w;
    w.U8(static_cast<uint8_t>(kind));
    return w;
}

// Starts reading a packet and checks its kind byte.
ByteReader Open(const uint8_t* data, size_t size, MessageKind kind) {
    ByteReader r(data, size);
    if (size > kMaxPacketSize || r.U8() != static_cast<uint8_t>(kind)) r.Fail();
    return r;
}

void WriteProperties(ByteWriter& w, const Properties& p) {
    w.U8(static_cast<uint8_t>(p.size()));
    for (auto& [k, v] : p) {
        w.String(k);
        w.String(v);
    }
}

Properties ReadProperties(ByteReader& r) {
    Properties p;
    uint8_t n = r.U8();
    if (n > kMaxProperties) r.Fail();
    for (uint8_t i = 0; i < n && r.Ok(); ++i) {
        std::string k = r.String(kMaxPropertyLength);
        std::string v = r.String(kMaxPropertyLength);
        if (r.Ok() && !p.emplace(std::move(k), std::move(v)).second) r.Fail();  // duplicate key
    }
    return p;
}

void WriteOptions(ByteWriter& w, const RoomOptions& o) {
    w.U8(o.maxPlayers);
    w.U8(static_cast<uint8_t>((o.visible ? 1 : 0) | (o.open ? 2 : 0) | (o.cleanupCacheOnLeave ? 4 : 0)));
    WriteProperties(w, o.customProperties);
    w.U8(static_cast<uint8_t>(o.lobbyProperties.size()));
    for (auto& s : o.lobbyProperties) w.String(s);
}

RoomOptions ReadOptions(ByteReader& r) {
    RoomOptions o;
    o.maxPlayers = r.U8();
    uint8_t flags = r.U8();
    if (flags & ~7) r.Fail();
    o.visible = flags & 1;
    o.open = flags & 2;
    o.cleanupCacheOnLeave = flags & 4;
    o.customProperties = ReadProperties(r);
    uint8_t n = r.U8();
    if (n > kMaxProperties) r.Fail();
    for (uint8_t i = 0; i < n && r.Ok(); ++i) o.lobbyProperties.push_back(r.String(kMaxPropertyLength));
    return o;
}

void WriteArguments(ByteWriter& w, const std::vector<CallArgument>& args) {
    w.U8(static_cast<uint8_t>(args.size()));
    for (auto& a : args) {
        w.U8(static_cast<uint8_t>(a.index() + 1));
        std::visit([&w](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) w.Bool(v);
            else if constexpr (std::is_same_v<T, int32_t>) w.I32(v);
            else if constexpr (std::is_same_v<T, uint8_t>) w.U8(v);
            else if constexpr (std::is_same_v<T, float>) w.F32(v);
            else if constexpr (std::is_same_v<T, std::string>) w.String(v);
            else w.Bytes(v);
        }, a);
    }
}

std::vector<CallArgument> ReadArguments(ByteReader& r) {
    std::vector<CallArgument> args;
    uint8_t n = r.U8();
    if (n > kMaxArguments) r.Fail();
    for (uint8_t i = 0; i < n && r.Ok(); ++i) {
        switch (r.U8()) {
        case 1: args.emplace_back(r.Bool()); break;
        case 2: args.emplace_back(r.I32()); break;
        case 3: args.emplace_back(r.U8()); break;
        case 4: args.emplace_back(r.F32()); break;
        case 5: args.emplace_back(r.String(kMaxArgumentBytes)); break;
        case 6: args.emplace_back(r.Bytes(kMaxArgumentBytes)); break;
        default: r.Fail(); break;
        }
    }
    return args;
}

void WriteViews(ByteWriter& w, const std::vector<StreamEntry>& views) {
    w.U8(static_cast<uint8_t>(views.size()));
    for (auto& v : views) {
        w.I32(v.viewId);
        w.Bytes(v.data);
    }
}

std::vector<StreamEntry> ReadViews(ByteReader& r) {
    std::vector<StreamEntry> views;
    uint8_t n = r.U8();
    if (n > kMaxStreamViews) r.Fail();
    for (uint8_t i = 0; i < n && r.Ok(); ++i) {
        StreamEntry e;
        e.viewId = r.I32();
        e.data = r.Bytes(kMaxStreamBytes);
        views.push_back(std::move(e));
    }
    return views;
}

void WriteCallBody(ByteWriter& w, int32_t viewId, const std::string& method, const std::vector<CallArgument>& args) {
    w.I32(viewId);
    w.String(method);
    WriteArguments(w, args);
}

void ReadCallBody(ByteReader& r, int32_t& viewId, std::string& method, std::vector<CallArgument>& args) {
    viewId = r.I32();
    method = r.String(kMaxNameLength);
    if (r.Ok() && method.empty()) r.Fail();
    args = ReadArguments(r);
}

} // namespace

std::optional<MessageKind> PeekKind(const uint8_t* data, size_t size) {
    if (size == 0 || !IsKnownKind(data[0])) return std::nullopt;
    return static_cast<MessageKind>(data[0]);
}

Bytes Encode(const HelloMsg& m) {
    auto w = Begin(MessageKind::Hello);
    w.U16(m.protocolVersion);
    w.String(m.appId);
    w.String(m.gameVersion);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, HelloMsg& m) {
    auto r = Open(d, n, MessageKind::Hello);
    m.protocolVersion = r.U16();
    m.appId = r.String(kMaxNameLength);
    m.gameVersion = r.String(kMaxNameLength);
    return r.Done();
}

Bytes Encode(const CreateRoomMsg& m) {
    auto w = Begin(MessageKind::CreateRoom);
    WriteOptions(w, m.options);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, CreateRoomMsg& m) {
    auto r = Open(d, n, MessageKind::CreateRoom);
    m.options = ReadOptions(r);
    return r.Done();
}

Bytes Encode(const JoinRandomMsg& m) {
    auto w = Begin(MessageKind::JoinRandom);
    w.U8(m.maxPlayers);
    WriteProperties(w, m.expected);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, JoinRandomMsg& m) {
    auto r = Open(d, n, MessageKind::JoinRandom);
    m.maxPlayers = r.U8();
    m.expected = ReadProperties(r);
    return r.Done();
}

Bytes Encode(const LeaveRoomMsg&) { return Begin(MessageKind::LeaveRoom).Take(); }

bool Decode(const uint8_t* d, size_t n, LeaveRoomMsg&) { return Open(d, n, MessageKind::LeaveRoom).Done(); }

Bytes Encode(const SetRoomStateMsg& m) {
    auto w = Begin(MessageKind::SetRoomState);
    w.Bool(m.visible);
    w.Bool(m.open);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, SetRoomStateMsg& m) {
    auto r = Open(d, n, MessageKind::SetRoomState);
    m.visible = r.Bool();
    m.open = r.Bool();
    return r.Done();
}

Bytes Encode(const SendCallMsg& m) {
    auto w = Begin(MessageKind::SendCall);
    w.U8(static_cast<uint8_t>(m.target));
    w.Bool(m.buffered);
    WriteCallBody(w, m.viewId, m.method, m.args);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, SendCallMsg& m) {
    auto r = Open(d, n, MessageKind::SendCall);
    uint8_t target = r.U8();
    if (target > static_cast<uint8_t>(CallTarget::AllViaServer)) r.Fail();
    m.target = static_cast<CallTarget>(target);
    m.buffered = r.Bool();
    ReadCallBody(r, m.viewId, m.method, m.args);
    return r.Done();
}

Bytes Encode(const SendStreamMsg& m) {
    auto w = Begin(MessageKind::SendStream);
    w.U32(m.sequence);
    WriteViews(w, m.views);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, SendStreamMsg& m) {
    auto r = Open(d, n, MessageKind::SendStream);
    m.sequence = r.U32();
    m.views = ReadViews(r);
    return r.Done();
}

Bytes Encode(const WelcomeMsg& m) {
    auto w = Begin(MessageKind::Welcome);
    w.U16(m.protocolVersion);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, WelcomeMsg& m) {
    auto r = Open(d, n, MessageKind::Welcome);
    m.protocolVersion = r.U16();
    return r.Done();
}

namespace {
template <class T>
Bytes EncodeReason(MessageKind kind, const T& m) {
    auto w = Begin(kind);
    w.U8(static_cast<uint8_t>(m.reason));
    w.String(m.text);
    return w.Take();
}

template <class T>
bool DecodeReason(const uint8_t* d, size_t n, MessageKind kind, T& m) {
    auto r = Open(d, n, kind);
    m.reason = static_cast<RefuseReason>(r.U8());
    m.text = r.String(kMaxPropertyLength);
    return r.Done();
}
} // namespace

Bytes Encode(const RefusedMsg& m) { return EncodeReason(MessageKind::Refused, m); }
bool Decode(const uint8_t* d, size_t n, RefusedMsg& m) { return DecodeReason(d, n, MessageKind::Refused, m); }
Bytes Encode(const JoinFailedMsg& m) { return EncodeReason(MessageKind::JoinFailed, m); }
bool Decode(const uint8_t* d, size_t n, JoinFailedMsg& m) { return DecodeReason(d, n, MessageKind::JoinFailed, m); }
Bytes Encode(const NoticeMsg& m) { return EncodeReason(MessageKind::Notice, m); }
bool Decode(const uint8_t* d, size_t n, NoticeMsg& m) { return DecodeReason(d, n, MessageKind::Notice, m); }

Bytes Encode(const RoomJoinedMsg& m) {
    auto w = Begin(MessageKind::RoomJoined);
    w.U8(static_cast<uint8_t>(m.how));
    w.String(m.roomName);
    w.I32(m.localActor);
    w.I32(m.masterActor);
    WriteOptions(w, m.options);
    w.U8(static_cast<uint8_t>(m.actors.size()));
    for (int32_t a : m.actors) w.I32(a);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, RoomJoinedMsg& m) {
    auto r = Open(d, n, MessageKind::RoomJoined);
    uint8_t how = r.U8();
    if (how > 1) r.Fail();
    m.how = static_cast<JoinKind>(how);
    m.roomName = r.String(kMaxNameLength);
    m.localActor = r.I32();
    m.masterActor = r.I32();
    m.options = ReadOptions(r);
    uint8_t count = r.U8();
    if (count > kMaxRoomPlayers) r.Fail();
    m.actors.clear();
    for (uint8_t i = 0; i < count && r.Ok(); ++i) m.actors.push_back(r.I32());
    return r.Done();
}

Bytes Encode(const RoomLeftMsg&) { return Begin(MessageKind::RoomLeft).Take(); }
bool Decode(const uint8_t* d, size_t n, RoomLeftMsg&) { return Open(d, n, MessageKind::RoomLeft).Done(); }

Bytes Encode(const PlayerEnteredMsg& m) {
    auto w = Begin(MessageKind::PlayerEntered);
    w.I32(m.actor);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, PlayerEnteredMsg& m) {
    auto r = Open(d, n, MessageKind::PlayerEntered);
    m.actor = r.I32();
    return r.Done();
}

Bytes Encode(const PlayerLeftMsg& m) {
    auto w = Begin(MessageKind::PlayerLeft);
    w.I32(m.actor);
    w.I32(m.masterActor);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, PlayerLeftMsg& m) {
    auto r = Open(d, n, MessageKind::PlayerLeft);
    m.actor = r.I32();
    m.masterActor = r.I32();
    return r.Done();
}

Bytes Encode(const CallRelayMsg& m) {
    auto w = Begin(MessageKind::CallRelay);
    w.I32(m.sender);
    WriteCallBody(w, m.viewId, m.method, m.args);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, CallRelayMsg& m) {
    auto r = Open(d, n, MessageKind::CallRelay);
    m.sender = r.I32();
    ReadCallBody(r, m.viewId, m.method, m.args);
    return r.Done();
}

Bytes MakeCallRelay(int32_t sender, const uint8_t* call, size_t size) {
    // A SendCall is: kind, target, buffered, then the body the relay repeats.
    auto w = Begin(MessageKind::CallRelay);
    w.I32(sender);
    if (size > 3) w.Raw(call + 3, size - 3);
    return w.Take();
}

Bytes Encode(const StreamRelayMsg& m) {
    auto w = Begin(MessageKind::StreamRelay);
    w.I32(m.sender);
    w.U32(m.sequence);
    WriteViews(w, m.views);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, StreamRelayMsg& m) {
    auto r = Open(d, n, MessageKind::StreamRelay);
    m.sender = r.I32();
    m.sequence = r.U32();
    m.views = ReadViews(r);
    return r.Done();
}

Bytes Encode(const RoomStateChangedMsg& m) {
    auto w = Begin(MessageKind::RoomStateChanged);
    w.Bool(m.visible);
    w.Bool(m.open);
    return w.Take();
}

bool Decode(const uint8_t* d, size_t n, RoomStateChangedMsg& m) {
    auto r = Open(d, n, MessageKind::RoomStateChanged);
    m.visible = r.Bool();
    m.open = r.Bool();
    return r.Done();
}

} // namespace Engine::Rooms
