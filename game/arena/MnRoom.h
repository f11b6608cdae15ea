#pragma once
// The race scene's room manager: waits for the room to fill, locks it on every client with one
// buffered call, and has the master start the round everywhere at once with a second one. In an
// offline room of one it passes straight through.
#include "engine/core/Event.h"
#include "game/arena/PhotonView.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnRoom : public Utilities::Singleton<MnRoom> {
    ROADVEX_TYPE(MnRoom)
public:
    Engine::Ref<PhotonView> photonView;
    float timer = 0;
    Engine::Action<> OnUpdatePlayers;
    Engine::TaskHandle waitPlayers;
    Engine::Action<> OnLockRoom;
    Engine::Action<> OnSyncStart;

    // Views and handlers are set here: offline, the join and the lock run inside MnArena's start.
    void Awake() override;

    void NewRoom();
    void UpdatePlayers();
    void PlayerConnected(int actor);
    void PlayerDisconnected(int actor);
    void CheckWaiting();
    Engine::Routine WaitPlayers();
    void TryLockRoom();
    void CancelWaiting();
    void DelayedSyncStart();

    void rLockRoom(const PhotonView::RemoteCall& call);
    void rSyncStart(const PhotonView::RemoteCall& call);

private:
    Engine::Routine StartAfter(float seconds);
    Engine::TaskHandle syncStart_;
    bool syncStarted_ = false;
};

} // namespace Game
