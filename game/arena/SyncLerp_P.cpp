/*
 * Joins the component to its PhotonView's stream in Awake, then in Start disables it unless it
 * stands on a registered remote copy in a room.
 */
#include "game/arena/SyncLerp_P.h"

#include "engine/rooms/RoomsClient.h"

namespace Game {

void SyncLerp_P::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    if (photonView) photonView->Observe(this, Engine::Ref<Engine::Component>(this));
}

void SyncLerp_P::Start() {
    auto& client = Engine::Rooms::RoomsClient::Main();
    bool copy = photonView && photonView->HasViewID() && !photonView->isMine() && client.IsConnectedAndReady() && client.InRoom();
    if (!copy) SetEnabled(false);
}

} // namespace Game
