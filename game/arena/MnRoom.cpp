/*
 * Gathers players in a joined room, locks it and starts the round at one moment for everyone.
 * UpdatePlayers leads to CheckWaiting, which runs the wait timer and tries the lock when the room
 * is full or the time is up. The rLockRoom call fixes the players and fires OnLockRoom, on which
 * MnClient announces its car; after a short delay the master sends rSyncStart, which fires
 * OnSyncStart. MnPhoton holds the isWaiting and isLocked flags that steer these steps.
 */
#include "game/arena/MnRoom.h"

#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"

namespace Game {

using Engine::Rooms::CallTarget;
using Engine::Rooms::RoomsClient;

void MnRoom::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    if (!photonView) {
        Engine::Debug::LogError("MnRoom: no PhotonView on its object; the room cannot lock");
        return;
    }
    Engine::Ref<Engine::Component> self(this);
    photonView->OnCall("rLockRoom", [this](const PhotonView::RemoteCall& c) { rLockRoom(c); }, self);
    photonView->OnCall("rSyncStart", [this](const PhotonView::RemoteCall& c) { rSyncStart(c); }, self);
}

// MnPhoton calls this before UpdatePlayers on joining, so a lock left from an earlier room cannot
// stop CheckWaiting.
void MnRoom::NewRoom() {
    auto* photon = MnPhoton::ins();
    photon->isWaiting = false;
    photon->isLocked = false;
    syncStarted_ = false;
}

void MnRoom::UpdatePlayers() {
    ArenaLog("OnUpdatePlayers");
    if (!MnPhoton::ins()->isLocked) CheckWaiting();
    OnUpdatePlayers();
}

void MnRoom::PlayerConnected(int actor) { UpdatePlayers(); }

void MnRoom::PlayerDisconnected(int actor) {
    UpdatePlayers();
    // Before the lock a leaving player changes only the count; after it the round may be decided.
    if (!MnPhoton::ins()->isLocked) return;
    auto& client = RoomsClient::Main();
    bool localLeft = actor == client.LocalActorNumber();
    auto* arena = MnArena::ins();
    if (!arena) return;
    // The last player left in the room wins, and a local leave counts as a loss.
    if (localLeft || client.RoomPlayerCount() <= 1) arena->RoundEnded(!localLeft);
    arena->DestroyAvatar(actor);
}

void MnRoom::CheckWaiting() {
    auto& client = RoomsClient::Main();
    auto* photon = MnPhoton::ins();
    if (!client.InRoom()) {
        CancelWaiting();
        return;
    }
    if (!photon->isWaiting) {
        photon->isWaiting = true;
        // Runs to its first wait here, so the count shows at once.
        waitPlayers = StartCoroutine(WaitPlayers());
    }
    if (client.RoomPlayerCount() == photon->maxPlayers || timer == 0) TryLockRoom();
}

// A waitTime of 10 shows 9 at once and tries the lock after ten seconds. The final 0 matters for
// fractions: 2.5 counts down to -0.5, while CheckWaiting compares with exactly 0.
Engine::Routine MnRoom::WaitPlayers() {
    timer = MnPhoton::ins()->waitTime;
    while (timer > 0) {
        timer -= 1;
        co_await Engine::WaitForSeconds(1);
    }
    // Waiting stays set: whoever enters now finds the timer at 0 and locks at once.
    timer = 0;
    TryLockRoom();
}

void MnRoom::TryLockRoom() {
    auto& client = RoomsClient::Main();
    if (!client.InRoom()) return;
    ArenaLog("TryLockRoom");
    // A room for one locks alone; otherwise at least two players must be present.
    if (MnPhoton::ins()->maxPlayers == 1 || client.RoomPlayerCount() > 1) {
        if (photonView) photonView->RPC("rLockRoom", CallTarget::All, true);
    } else {
        ArenaLog("STILL WAITING FOR 2!");
    }
}

void MnRoom::CancelWaiting() {
    auto* photon = MnPhoton::ins();
    if (!photon->isWaiting) return;
    photon->isWaiting = false;
    StopCoroutine(waitPlayers);
    waitPlayers = {};
    timer = photon->waitTime;
}

void MnRoom::rLockRoom(const PhotonView::RemoteCall& call) {
    if (!CallArgs<>(call)) {
        ArenaRefuse("MnRoom: rLockRoom from " + std::to_string(call.sender) + " with arguments refused");
        return;
    }
    auto* photon = MnPhoton::ins();
    // Several clients can send the lock when their timers run out, so only the first one takes
    // effect.
    if (photon->isLocked) return;
    ArenaLog("rLockRoom");
    CancelWaiting();
    // The lock is set before OnLockRoom fires, so listeners already see the room as locked.
    photon->LockRoom();
    OnLockRoom();
    StopCoroutine(syncStart_);
    // Offline the start follows on the next frame, online a second later.
    syncStart_ = StartCoroutine(StartAfter(photon->maxPlayers == 1 ? 0.0f : 1.0f));
}

Engine::Routine MnRoom::StartAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    DelayedSyncStart();
}

void MnRoom::DelayedSyncStart() {
    // Asked after the delay, so whoever is master by then sends the start.
    if (!RoomsClient::Main().IsMasterClient() || !photonView) return;
    // Sent through the server even to the sender, so the master does not start ahead of the
    // others.
    photonView->RPC("rSyncStart", CallTarget::AllViaServer, true);
}

void MnRoom::rSyncStart(const PhotonView::RemoteCall& call) {
    if (!CallArgs<>(call)) {
        ArenaRefuse("MnRoom: rSyncStart from " + std::to_string(call.sender) + " with arguments refused");
        return;
    }
    if (call.sender != RoomsClient::Main().MasterActorNumber()) {
        ArenaRefuse("MnRoom: rSyncStart from " + std::to_string(call.sender) + ", not the master, refused");
        return;
    }
    // A new master's start can still come after the first one.
    if (syncStarted_) return;
    syncStarted_ = true;
    ArenaLog("rSyncStart");
    OnSyncStart();
}

} // namespace Game
