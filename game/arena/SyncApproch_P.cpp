/*
 * Shares the start-up of the approaching components: joins the PhotonView's stream, takes the send
 * interval, and switches the component off unless it is on a copy.
 */
#include "game/arena/SyncApproch_P.h"

#include "engine/math/Mathf.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/MnPhoton.h"

namespace Game {

using Engine::Rooms::RoomsClient;

void SyncApproch_P::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    if (photonView) photonView->Observe(this, Engine::Ref<Engine::Component>(this));
}

bool SyncApproch_P::RunsOnCopy(const PhotonView* view) {
    auto& client = RoomsClient::Main();
    // A view without an id is nobody's copy.
    return view && view->HasViewID() && !view->isMine() && client.IsConnected() && client.InRoom();
}

void SyncApproch_P::Start() {
    deltaTime = MnPhoton::SendInterval();
    if (!RunsOnCopy(photonView.Get())) SetEnabled(false);
}

float SyncApproch_P::StepFraction(float dt) const {
    if (approachTime <= 0) return 1.0f;
    // With approachTime 1 a step of 0.02 gives 0.02; a step longer than approachTime gives 1,
    // never more.
    return Engine::Mathf::Clamp01(dt / approachTime);
}

} // namespace Game
