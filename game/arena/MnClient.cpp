/*
 * Announces the local car to the room and spawns the cars that others announce. When MnRoom locks,
 * SpawnMyAvatar sizes the arena's table and sends rSpawnMyAvatar to everyone; the handler checks
 * the sender and the slot before it calls MnArena::SpawnAvatar. Apart from that, ClientCrash
 * settles a crash through the race links, which other managers fill and the runtime's reset
 * empties.
 */
#include "game/arena/MnClient.h"

#include "engine/core/Runtime.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnTime.h"
#include "game/race/RaceHooks.h"

namespace Game {

using Engine::Rooms::CallTarget;
using Engine::Rooms::RoomsClient;

namespace {
const bool linksReset = [] {
    Engine::Runtime::AddResetHandler([] { MnClient::race = {}; });
    return true;
}();
} // namespace

void MnClient::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    if (!photonView) {
        Engine::Debug::LogError("MnClient: no PhotonView on its object; no avatar will be announced");
        return;
    }
    photonView->OnCall("rSpawnMyAvatar", [this](const PhotonView::RemoteCall& c) { rSpawnMyAvatar(c); },
                       Engine::Ref<Engine::Component>(this));
    Engine::Ref<MnClient> self(this);
    RaceHooks::ins().clientCrash = [self] {
        if (self) self->ClientCrash();
    };
    // The listener's id is kept so that OnDestroy can take it off the room again.
    if (auto* room = MnRoom::ins()) lockListener_ = room->OnLockRoom.AddListener(this, [this] { SpawnMyAvatar(); });
    else Engine::Debug::LogWarning("MnClient: no MnRoom in the scene; no avatar will be announced");
}

void MnClient::OnDestroy() {
    RaceHooks::ins().clientCrash = nullptr;
    if (auto* room = MnRoom::ins(); room && lockListener_) room->OnLockRoom.RemoveListener(lockListener_);
}

void MnClient::SpawnMyAvatar() {
    auto* arena = MnArena::ins();
    if (!arena || !photonView) return;
    // Must come before the call is sent: the handler refuses an actor that has no slot in the
    // table yet.
    arena->GetPlayers();
    photonView->RPC("rSpawnMyAvatar", CallTarget::All, true, {static_cast<int32_t>(RoomsClient::Main().LocalActorNumber())});
}

void MnClient::rSpawnMyAvatar(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<int32_t>(call);
    auto* arena = MnArena::ins();
    if (!args) {
        ArenaRefuse("MnClient: rSpawnMyAvatar from " + std::to_string(call.sender) + " without one actor number refused");
        return;
    }
    int playerID = std::get<0>(*args);
    // Each player announces only itself, once.
    if (playerID != call.sender) {
        ArenaRefuse("MnClient: rSpawnMyAvatar(" + std::to_string(playerID) + ") from actor " + std::to_string(call.sender) + " refused");
        return;
    }
    // A slot that already holds an avatar refuses a repeated announcement, so an actor cannot get
    // a second car.
    if (!arena || !arena->HasSlot(playerID) || arena->AvatarOf(playerID)) {
        ArenaRefuse("MnClient: rSpawnMyAvatar(" + std::to_string(playerID) + ") for a slot that is missing or taken refused");
        return;
    }
    ArenaLog("rSpawnMyAvatar: " + std::to_string(playerID));
    arena->SpawnAvatar(playerID);
}

void MnClient::DestroyAvatar(int ID) { ArenaLog("Destroy ID: " + std::to_string(ID)); }

// Does nothing unless the result screen link is set and answers true. With 1 life the continue
// window opens, the game pauses and 0 is stored; with 0 lives the local avatar loses instead. A
// missing life link counts as 0.
void MnClient::ClientCrash() {
    if (!race.resultScreen || !race.resultScreen()) return;
    auto* arena = MnArena::ins();
    int lives = race.remainingLife ? race.remainingLife() : 0;
    if (lives <= 0) {
        if (arena && arena->myAvatar) arena->myAvatar->Win(false);
    } else if (race.setContinueWindow) {
        race.setContinueWindow();
    }
    MnTime::SetPause(true, false);
    if (race.setRemainingLife) race.setRemainingLife(lives - 1);
}

} // namespace Game
