#include "game/arena/OnlineAvatar.h"

#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnArena.h"

namespace Game {

using Engine::Rooms::CallTarget;
using Engine::Rooms::RoomsClient;

void OnlineAvatar::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    rigidBody.Reset(GetComponent<Engine::Rigidbody>());
    if (!photonView) {
        Engine::Debug::LogError("OnlineAvatar: no PhotonView on its object");
        return;
    }
    Engine::Ref<Engine::Component> self(this);
    photonView->OnCall("rWin", [this](const PhotonView::RemoteCall& c) { rWin(c); }, self);
    photonView->OnCall("rHorn", [this](const PhotonView::RemoteCall& c) { rHorn(c); }, self);
    photonView->OnCall("rSpark", [this](const PhotonView::RemoteCall& c) { rSpark(c); }, self);
}

void OnlineAvatar::Start() {
    isMine = playerID == RoomsClient::Main().LocalActorNumber();
    // Only the local car runs the input feed; a copy still gets its calls and stream.
    SetEnabled(isMine);
    if (isMine) {
        if (auto* arena = MnArena::ins()) arena->myAvatar.Reset(this);
    }
}

bool OnlineAvatar::FromOwner(const PhotonView::RemoteCall& call, const char* method) const {
    if (photonView && call.sender == photonView->ownerActor()) return true;
    ArenaRefuse(std::string("OnlineAvatar ") + std::to_string(playerID) + ": " + method + " from actor " +
                std::to_string(call.sender) + ", not the car's owner, refused");
    return false;
}

void OnlineAvatar::Win(bool value) {
    // Through the server, so both clients settle the same first result.
    if (photonView) photonView->RPC("rWin", CallTarget::AllViaServer, true, {value});
}

void OnlineAvatar::rWin(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<bool>(call);
    if (!args) {
        ArenaRefuse("OnlineAvatar " + std::to_string(playerID) + ": rWin without one flag refused");
        return;
    }
    if (!FromOwner(call, "rWin")) return;
    if (auto* arena = MnArena::ins()) arena->RoundEnded(isMine == std::get<0>(*args));
}

void OnlineAvatar::Horn() {
    if (photonView) photonView->RPC("rHorn", CallTarget::All, false);
}

void OnlineAvatar::rHorn(const PhotonView::RemoteCall& call) {
    if (!CallArgs<>(call)) ArenaRefuse("OnlineAvatar " + std::to_string(playerID) + ": rHorn with arguments refused");
}

void OnlineAvatar::SetSparkActive(int id) {
    if (photonView) photonView->RPC("rSpark", CallTarget::All, false, {static_cast<int32_t>(id), true});
}

void OnlineAvatar::SetSparkDective(int id) {
    if (photonView) photonView->RPC("rSpark", CallTarget::All, false, {static_cast<int32_t>(id), false});
}

void OnlineAvatar::rSpark(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<int32_t, bool>(call);
    if (!args) {
        ArenaRefuse("OnlineAvatar " + std::to_string(playerID) + ": rSpark without an index and a flag refused");
        return;
    }
    if (!FromOwner(call, "rSpark")) return;
}

} // namespace Game
