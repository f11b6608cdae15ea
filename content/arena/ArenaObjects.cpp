/*
 * Builds the arena's manager objects and wires them under one activation batch, which lasts until
 * BuildArena returns, so references and view ids are in place by then. A separate function adds
 * the online parts to a car.
 */
#include "content/arena/ArenaObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/arena/CircleSpawner.h"
#include "game/arena/OnlineAvatar.h"
#include "game/arena/PhotonView.h"
#include "game/arena/SyncRT_P.h"

using namespace Engine;

namespace Content {

ArenaObjects BuildArena(const ArenaOptions& options) {
    // Wired before anything wakes: the views need their ids when they come to life.
    ActivationBatch batch;
    ArenaObjects out;

    auto* arenaGo = GameObject::Create("MnArena", options.parent);
    arenaGo->transform()->SetLocalPosition(options.centre);
    auto* pivot = GameObject::Create("SpawnPivot", arenaGo->transform());
    auto* slot = GameObject::Create("SpawnParent", pivot->transform());
    // The slot hangs off the pivot, so turning the pivot carries it round the centre. With radius
    // 5 it starts at local z -5, its own +z pointing at the middle.
    slot->transform()->SetLocalPosition(Vector3(0, 0, -options.radius));
    auto* circle = arenaGo->AddComponent<Game::CircleSpawner>();
    circle->spawnPivot = Ref<Transform>(pivot->transform());
    circle->spawnParent = Ref<Transform>(slot->transform());
    out.arena = arenaGo->AddComponent<Game::MnArena>();
    out.arena->spawner = Ref<Game::MultiSpawner>(circle);

    auto* roomGo = GameObject::Create("MnRoom", options.parent);
    roomGo->AddComponent<Game::PhotonView>()->viewID = Game::kViewRoom;
    out.room = roomGo->AddComponent<Game::MnRoom>();

    auto* clientGo = GameObject::Create("MnClient", options.parent);
    clientGo->AddComponent<Game::PhotonView>()->viewID = Game::kViewClient;
    out.client = clientGo->AddComponent<Game::MnClient>();
    return out;
}

// The view's id is not set here, unlike the room's and client's fixed ones. The order of the three
// calls matters, as the avatar's state has to stream first.
void AddAvatarParts(GameObject& car) {
    car.AddComponent<Game::PhotonView>();
    car.AddComponent<Game::OnlineAvatar>();
    car.AddComponent<Game::SyncRT_P>();
}

} // namespace Content
