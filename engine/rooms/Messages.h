#pragma once
// The bodies of the protocol's messages and their encoding. Decode checks every
// length and limit and accepts a message only when it is read to its last byte.
#include "engine/rooms/Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Rooms {

// Argument types of remote calls, in the order of their wire tags (1..6).
using CallArgument = std::variant<bool, int32_t, uint8_t, float, std::string, std::vector<uint8_t>>;
using Properties = std::map<std::string, std::string>;

struct RoomOptions {
    uint8_t maxPlayers = 2;
    bool visible = true;
    bool open = true;
    bool cleanupCacheOnLeave = true;  // drop a leaver's buffered calls
    Properties customProperties;
    std::vector<std::string> lobbyProperties;
};

struct HelloMsg { uint16_t protocolVersion = kProtocolVersion; std::string appId, gameVersion; };
struct CreateRoomMsg { RoomOptions options; };
struct JoinRandomMsg { Properties expected; uint8_t maxPlayers = 0; };  // 0: any size
struct LeaveRoomMsg {};
struct SetRoomStateMsg { bool visible = true, open = true; };
struct SendCallMsg {
    CallTarget target = CallTarget::All;
    bool buffered = false;
    int32_t viewId = 0;
    std::string method;
    std::vector<CallArgument> args;
};
struct StreamEntry { int32_t viewId = 0; std::vector<uint8_t> data; };
struct SendStreamMsg { uint32_t sequence = 0; std::vector<StreamEntry> views; };

struct WelcomeMsg { uint16_t protocolVersion = kProtocolVersion; };
struct RefusedMsg { RefuseReason reason = RefuseReason::None; std::string text; };
struct RoomJoinedMsg {
    JoinKind how = JoinKind::Joined;
    std::string roomName;
    int32_t localActor = 0;
    int32_t masterActor = 0;
    RoomOptions options;
    std::vector<int32_t> actors;
};
struct JoinFailedMsg { RefuseReason reason = RefuseReason::None; std::string text; };
struct RoomLeftMsg {};
struct PlayerEnteredMsg { int32_t actor = 0; };
struct PlayerLeftMsg { int32_t actor = 0; int32_t masterActor = 0; };
struct CallRelayMsg {
    int32_t sender = 0;
    int32_t viewId = 0;
    std::string method;
    std::vector<CallArgument> args;
};
struct StreamRelayMsg { int32_t sender = 0; uint32_t sequence = 0; std::vector<StreamEntry> views; };
struct RoomStateChangedMsg { bool visible = true, open = true; };
struct NoticeMsg { RefuseReason reason = RefuseReason::None; std::string text; };

using Bytes = std::vector<uint8_t>;

Bytes Encode(const HelloMsg& m);
Bytes Encode(const CreateRoomMsg& m);
Bytes Encode(const JoinRandomMsg& m);
Bytes Encode(const LeaveRoomMsg& m);
Bytes Encode(const SetRoomStateMsg& m);
Bytes Encode(const SendCallMsg& m);
Bytes Encode(const SendStreamMsg& m);
Bytes Encode(const WelcomeMsg& m);
Bytes Encode(const RefusedMsg& m);
Bytes Encode(const RoomJoinedMsg& m);
Bytes Encode(const JoinFailedMsg& m);
Bytes Encode(const RoomLeftMsg& m);
Bytes Encode(const PlayerEnteredMsg& m);
Bytes Encode(const PlayerLeftMsg& m);
Bytes Encode(const CallRelayMsg& m);
Bytes Encode(const StreamRelayMsg& m);
Bytes Encode(const RoomStateChangedMsg& m);
Bytes Encode(const NoticeMsg& m);

// The kind byte of a packet, when it is one of ours.
std::optional<MessageKind> PeekKind(const uint8_t* data, size_t size);

bool Decode(const uint8_t* data, size_t size, HelloMsg& m);
bool Decode(const uint8_t* data, size_t size, CreateRoomMsg& m);
bool Decode(const uint8_t* data, size_t size, JoinRandomMsg& m);
bool Decode(const uint8_t* data, size_t size, LeaveRoomMsg& m);
bool Decode(const uint8_t* data, size_t size, SetRoomStateMsg& m);
bool Decode(const uint8_t* data, size_t size, SendCallMsg& m);
bool Decode(const uint8_t* data, size_t size, SendStreamMsg& m);
bool Decode(const uint8_t* data, size_t size, WelcomeMsg& m);
bool Decode(const uint8_t* data, size_t size, RefusedMsg& m);
bool Decode(const uint8_t* data, size_t size, RoomJoinedMsg& m);
bool Decode(const uint8_t* data, size_t size, JoinFailedMsg& m);
bool Decode(const uint8_t* data, size_t size, RoomLeftMsg& m);
bool Decode(const uint8_t* data, size_t size, PlayerEnteredMsg& m);
bool Decode(const uint8_t* data, size_t size, PlayerLeftMsg& m);
bool Decode(const uint8_t* data, size_t size, CallRelayMsg& m);
bool Decode(const uint8_t* data, size_t size, StreamRelayMsg& m);
bool Decode(const uint8_t* data, size_t size, RoomStateChangedMsg& m);
bool Decode(const uint8_t* data, size_t size, NoticeMsg& m);

template <class T>
bool Decode(const Bytes& b, T& m) { return Decode(b.data(), b.size(), m); }

// The server relays a validated call without decoding it twice: the relay is the
// call's body after its target and flags, behind the sender's actor number.
Bytes MakeCallRelay(int32_t sender, const uint8_t* call, size_t size);

} // namespace Engine::Rooms
