#pragma once
// The one lasting link to the rooms service: its rates, online play or offline mode, joining or
// creating the race scene's room, the lock, and the service's room news passed on to the
// scene's room and round managers. Every race goes through it; a single-player race is an
// offline room of one.
#include "engine/core/Event.h"
#include "engine/rooms/LinkConditions.h"
#include "engine/rooms/RoomsListener.h"
#include "utilities/core/SingletonDD.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class MnArena;

class MnPhoton : public Utilities::SingletonDD<MnPhoton>, public Engine::Rooms::RoomsListener {
    ROADVEX_TYPE(MnPhoton)
public:
    std::string networkVersion = "rx2_100";
    std::string roomID;
    uint8_t maxPlayers = 2;
    float waitTime = 10;
    bool isWaiting = false;
    bool isLocked = false;
    float updateInterval = 0;
    float updateIntervalOnSerialize = 0;
    Engine::Action<> OnConnectedToMasterOnline;

    // Command-line choices that win over assets/Rooms/settings.json.
    struct Overrides {
        std::optional<std::string> serverAddress;
        std::optional<uint16_t> port;
        std::optional<Engine::Rooms::LinkConditions> link;
    };
    static inline Overrides overrides;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void PhotonInit();
    void SetMaxPlayer(uint8_t value);
    void Connect();
    void Disconnect();
    void JoinOrCreateRoom(bool create);
    void LockRoom();
    void LeaveRoom();
    // A join kept for the connection is forgotten (the player left the arena or the round ended).
    void DropPendingJoin();
    bool HasPendingJoin() const { return pendingJoin_.has_value(); }

    // The send interval, also before the manager exists (the rooms client holds the rate).
    static float SendInterval();

    void OnConnectedToMaster() override;
    void OnDisconnected(const std::string& reason) override;
    void OnJoinRandomFailed(const std::string& message) override;
    void OnCreateRoomFailed(const std::string& message) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEntered(int actor) override;
    void OnPlayerLeft(int actor) override;

private:
    bool initialised_ = false;
    bool connecting_ = false;
    std::optional<bool> pendingJoin_;  // create or join, made once connected
    Engine::Ref<MnArena> joiningArena_;
    Engine::Ref<MnArena> roomArena_;  // the round the current room belongs to
    int sceneUnloadedListener_ = 0;
};

} // namespace Game
