#pragma once
// The rooms wire protocol: every message kind, who sends it, and the limits both
// sides hold each other to. Each ENet packet carries one message: a kind byte and
// its body. Bump kProtocolVersion whenever a body changes shape or the wire
// underneath does (2: ENet datagrams carry a CRC32).
#include <cstddef>
#include <cstdint>

namespace Engine::Rooms {

inline constexpr uint16_t kProtocolVersion = 2;

// Channel 0 is reliable and ordered (room traffic and calls); channel 1 carries
// unreliable stream updates.
inline constexpr int kReliableChannel = 0;
inline constexpr int kStreamChannel = 1;
inline constexpr int kChannelCount = 2;

enum class Direction : uint8_t { ToServer, ToClient };

enum class MessageKind : uint8_t {
    // client -> server
    Hello = 1,          // protocol version, application id, game version
    CreateRoom = 2,     // room options
    JoinRandom = 3,     // expected properties and size
    LeaveRoom = 4,
    SetRoomState = 5,   // visible / open (master only)
    SendCall = 6,       // a remote call with its target
    SendStream = 7,     // stream data of the sender's views
    // server -> client
    Welcome = 64,       // the hello was accepted
    Refused = 65,       // the hello was refused; the server disconnects
    RoomJoined = 66,    // created or joined, with the room's players
    JoinFailed = 67,    // random join found nothing, or a create was refused
    RoomLeft = 68,
    PlayerEntered = 69,
    PlayerLeft = 70,    // also names the master after it
    CallRelay = 71,     // a remote call from a room member
    StreamRelay = 72,   // stream data from a room member
    RoomStateChanged = 73,
    Notice = 74,        // a request was refused; the client logs it
};

constexpr Direction DirectionOf(MessageKind kind) {
    return static_cast<uint8_t>(kind) >= 64 ? Direction::ToClient : Direction::ToServer;
}

constexpr bool IsKnownKind(uint8_t k) {
    return (k >= 1 && k <= 7) || (k >= 64 && k <= 74);
}

enum class CallTarget : uint8_t {
    All = 0,           // runs locally at once and goes to the others
    Others = 1,
    AllViaServer = 2,  // not run locally: the server echoes it to everyone in its order
};

enum class JoinKind : uint8_t { Created = 0, Joined = 1 };

enum class RefuseReason : uint8_t {
    None = 0,
    BadProtocolVersion = 1,
    UnknownApplication = 2,
    Malformed = 3,
    NotInRoom = 4,
    AlreadyInRoom = 5,
    NoMatchingRoom = 6,
    BadRoomOptions = 7,
    ServerFull = 8,
    CallNotAllowed = 9,
    MasterOnly = 10,
    OwnerOnly = 11,
    CacheFull = 12,
    TooLarge = 13,
    NotHelloYet = 14,
};

// Limits. The server drops anything beyond them; the client refuses to send it.
inline constexpr size_t kMaxPacketSize = 8 * 1024;       // one message
inline constexpr size_t kMaxNameLength = 64;            // ids, versions, call names, room names
inline constexpr size_t kMaxPropertyLength = 256;        // property keys and values
inline constexpr size_t kMaxProperties = 16;
inline constexpr size_t kMaxArguments = 16;
inline constexpr size_t kMaxArgumentBytes = 4 * 1024;    // one string or byte argument
inline constexpr size_t kMaxStreamViews = 64;           // views per stream message
inline constexpr size_t kMaxStreamBytes = 1024;          // one view's stream data
inline constexpr uint8_t kMaxRoomPlayers = 16;
inline constexpr size_t kMaxCachedCallsPerActor = 512;
inline constexpr size_t kMaxCachedBytesPerActor = 256 * 1024;

// Views with ids of 1000 and up belong to actor id / 1000; lower ids are scene
// views, run by the room's master.
inline constexpr int kViewsPerActor = 1000;
constexpr int ViewOwnerById(int viewId) { return viewId >= kViewsPerActor ? viewId / kViewsPerActor : 0; }

} // namespace Engine::Rooms
