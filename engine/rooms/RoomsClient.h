#pragma once
// The client side of the rooms service. Nothing runs behind the caller's back:
// Service() does the network work and raises every notification and remote
// call, so the frame loop calls it once per frame on the main thread.
#include "engine/rooms/EnetTransport.h"
#include "engine/rooms/Messages.h"
#include "engine/rooms/RemoteCall.h"
#include "engine/rooms/RoomsListener.h"
#include "engine/rooms/RoomsSettings.h"
#include "engine/rooms/ViewRegistry.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Rooms {

class RoomsClient {
public:
    explicit RoomsClient(RoomsSettings settings = {});
    ~RoomsClient();
    RoomsClient(const RoomsClient&) = delete;
    RoomsClient& operator=(const RoomsClient&) = delete;

    // The game's client: serviced at the start of every frame on engine
    // (unscaled) time; a runtime reset drops it back to a fresh state.
    static RoomsClient& Main();
    // Drops connection, room, listeners and offline mode without notifying anyone.
    void ResetQuietly();

    const RoomsSettings& Settings() const { return settings_; }
    // Takes effect on the next connect.
    void SetSettings(const RoomsSettings& settings) { settings_ = settings; }
    void SetSendRate(int perSecond);
    int SendRate() const { return settings_.sendRate; }
    void SetSerializationRate(int perSecond);
    int SerializationRate() const { return settings_.serializationRate; }
    // Tests: changes the simulated network of a client that connected with one.
    void SetLinkConditions(const LinkConditions& conditions);
    // Seconds; the steady clock unless a test or the frame loop gives another.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Asynchronous: OnConnectedToMaster or OnDisconnected follows. False when
    // already connected (or connecting) or in offline mode.
    bool ConnectUsingSettings(const std::string& gameVersion);
    // At once: the client is disconnected when this returns.
    void Disconnect();

    bool IsConnected() const;
    bool IsConnectedAndReady() const;
    bool InRoom() const { return inRoom_; }
    bool OfflineMode() const { return offline_; }
    // Only while disconnected (logged and false otherwise).
    bool SetOfflineMode(bool on);
    bool IsMasterClient() const { return inRoom_ && master_ == localActor_; }
    int LocalActorNumber() const { return inRoom_ ? localActor_ : -1; }
    int MasterActorNumber() const { return inRoom_ ? master_ : -1; }
    int RoomPlayerCount() const { return inRoom_ ? static_cast<int>(actors_.size()) : 0; }
    const std::vector<int>& PlayerActors() const { return actors_; }
    const std::string& RoomName() const { return roomName_; }
    const RoomOptions& Room() const { return room_; }

    // While held, everything that arrives waits in order; the connection is
    // still serviced, so it stays alive.
    void SetMessageQueueRunning(bool running) { queueRunning_ = running; }
    bool IsMessageQueueRunning() const { return queueRunning_; }

    // Asynchronous online, at once offline. False (and logged) when not ready
    // or already in a room.
    bool CreateRoom(const RoomOptions& options);
    bool JoinRandomRoom(const Properties& expected, uint8_t maxPlayers);
    // Harmless outside a room.
    void LeaveRoom();
    // The master hides the room and closes it to newcomers.
    bool CloseRoom();

    bool Call(int viewId, const std::string& method, CallTarget target, bool buffered, std::vector<CallArgument> args);
    ViewRegistry& Views() { return views_; }

    // Listeners may add or remove themselves while being raised.
    void AddListener(RoomsListener* listener);
    void RemoveListener(RoomsListener* listener);

    void Service();
    // Sends what is queued now instead of at the next send tick.
    void SendOutgoingNow() { FlushOutgoing(); }

    struct Stats {
        uint64_t callsSent = 0, callsReceived = 0, callsDropped = 0;
        uint64_t streamsSent = 0, streamsReceived = 0, streamsDropped = 0;
        uint64_t badPackets = 0;
    };
    const Stats& Statistics() const { return stats_; }

private:
    enum class Link { Disconnected, Connecting, Connected, Ready };
    enum class Pending { None, Create, JoinRandom };
    struct Incoming {
        bool disconnected = false;
        int channel = 0;
        Bytes data;
    };

    double Now() const;
    void Send(const Bytes& bytes, bool reliable = true);
    void FlushOutgoing();
    void Process(const Incoming& in);
    void HandleMessage(const Bytes& data);
    void HandleConnectionLost(const std::string& reason);
    // Closes the transport and forgets connection and room; tells no listener.
    void DropConnection();
    void EnterRoom(const RoomJoinedMsg& m);
    void ClearRoom();
    void DispatchCall(const RemoteCall& call);
    void StreamViews();
    void ReadStream(const StreamRelayMsg& m);
    template <class F> void Raise(F&& f);

    RoomsSettings settings_;
    std::function<double()> clock_;
    EnetTransport transport_;
    uint32_t peer_ = 0;
    Link link_ = Link::Disconnected;
    Pending pending_ = Pending::None;
    double connectDeadline_ = 0;
    bool reportFailedConnect_ = false;
    int awaitingLeft_ = 0;    // leaves the server has still to confirm
    int cancelledJoins_ = 0;  // joins left before the server answered
    bool offline_ = false;
    bool queueRunning_ = true;
    std::deque<Incoming> incoming_;
    std::vector<std::pair<Bytes, bool>> outgoing_;
    double nextSend_ = 0;
    double nextSerialize_ = 0;
    uint32_t streamSequence_ = 0;

    bool inRoom_ = false;
    std::string roomName_;
    RoomOptions room_;
    int localActor_ = -1;
    int master_ = -1;
    std::vector<int> actors_;

    ViewRegistry views_;
    std::vector<RoomsListener*> listeners_;
    Stats stats_;
};

} // namespace Engine::Rooms
