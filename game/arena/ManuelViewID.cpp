/*
 * Hands the id set on the component to the PhotonView beside it on Awake, or warns without one.
 */
#include "game/arena/ManuelViewID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/arena/PhotonView.h"

namespace Game {

void ManuelViewID::Awake() {
    if (auto* view = GetComponent<PhotonView>()) view->SetViewID(manuelViewID);
    else Engine::Debug::LogWarning("ManuelViewID: no PhotonView on " + gameObject()->name());
}

} // namespace Game
