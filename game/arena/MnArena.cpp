/*
 * Runs one race round from joining a room to the finishing order. Start asks MnPhoton for a room;
 * once it locks, MnClient calls GetPlayers to size the avatar table and then SpawnAvatar for an
 * announced actor. RoundStarter runs the count-down, which opens play through RoundStarted, and
 * RoundEnded closes the round. The isStarted and isFinished flags keep the start and the end to
 * one time each. Other race code reads the round through the RaceHooks links set in Awake and
 * cleared in OnDestroy.
 */
#include "game/arena/MnArena.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnPhoton.h"
#include "game/arena/OnlineAvatar.h"
#include "game/arena/PhotonView.h"
#include "game/core/MnAssets.h"
#include "game/core/MnWorld.h"
#include "game/race/RaceHooks.h"

#include <algorithm>
#include "utilities/core/NumberFormat.h"

namespace Game {

using Engine::Rooms::RoomsClient;

namespace {
// The list is static and outlives the arena, so the runtime's reset has to empty it.
const bool finishOrderReset = [] {
    Engine::Runtime::AddResetHandler([] { MnArena::finishOrder.clear(); });
    return true;
}();

// Every player's car is made from the catalogue's one car frame.
Engine::GameObject* CreateBaseAvatar() {
    auto* assets = MnAssets::ins();
    if (!assets || !assets->baseAvatar) return nullptr;
    return Engine::Instantiate(assets->baseAvatar);
}
} // namespace

void MnArena::Awake() {
    (void)finishOrderReset;
    // The handler of its own: the count-down's start never finds the event empty, and the
    // car's parts hear of it through the race hooks.
    OnRoundStarter.AddListener(this, [] { RaceHooks::ins().onRoundStarter(); });
    auto& hooks = RaceHooks::ins();
    // The links capture a Ref and test it on each call, so they answer false or null once it is
    // empty.
    Engine::Ref<MnArena> self(this);
    hooks.isAction = [self] { return self && self->isAction; };
    hooks.myAvatar = [self]() -> Engine::GameObject* {
        return self && self->myAvatar ? self->myAvatar->gameObject() : nullptr;
    };
    // A car without an OnlineAvatar counts as the local player's.
    hooks.isMine = [](const Engine::GameObject& car) {
        auto* avatar = car.GetComponent<OnlineAvatar>();
        return !avatar || avatar->isMine;
    };
    // Never below 1, even when the client reports no players in a room.
    hooks.playerCount = [] { return std::max(1, RoomsClient::Main().RoomPlayerCount()); };
}

void MnArena::OnDestroy() {
    auto& hooks = RaceHooks::ins();
    hooks.isAction = nullptr;
    hooks.myAvatar = nullptr;
    hooks.isMine = nullptr;
    hooks.playerCount = nullptr;
}

void MnArena::Start() {
    // The parts table's body cursor sits on the player's car.
    if (auto* assets = MnAssets::ins(); assets && assets->dbParts) {
        if (auto* save = assets->currentCarSave()) assets->dbParts->GetByID(0, save->id);
    }
    MnPhoton::ins()->JoinOrCreateRoom(false);
}

void MnArena::RoundStarter() {
    if (isFinished) {
        ArenaLog("RoundStarter: the round has ended already");
        return;
    }
    ArenaLog("OnRoundStarter!");
    // A repeated call replaces the running count-down; two at once would both take from startTime.
    StopCoroutine(startCounter);
    startCounter = StartCoroutine(StartCounter());
    OnRoundStarter();
}

// With startTime 5 the listeners get 5, 4, 3, 2 and 1 a second apart, then 0 just before
// RoundStarted, and -1 one second later.
Engine::Routine MnArena::StartCounter() {
    ArenaLog("StartCounter");
    while (startTime > 0) {
        ArenaLog("OnStartCounterUpdate: " + Utilities::NumberFormat::Format(static_cast<double>(startTime), "F1"));
        OnStartCounterUpdate(startTime);
        startTime -= 1;
        co_await Engine::WaitForSeconds(1);
    }
    OnStartCounterUpdate(startTime);
    RoundStarted();
    co_await Engine::WaitForSeconds(1);
    OnStartCounterUpdate(-1);
    co_await Engine::NextFrame();
}

void MnArena::GetPlayers() {
    auto& client = RoomsClient::Main();
    ArenaLog("GetPlayers Custom Info");
    ArenaLog("My ID: " + std::to_string(client.LocalActorNumber()));
    // One slot more than there are players, since actor numbers index the table directly: two
    // players give slots 0 to 2.
    onlineAvatars.assign(static_cast<size_t>(client.RoomPlayerCount()) + 1, {});
}

OnlineAvatar* MnArena::AvatarOf(int actor) const { return HasSlot(actor) ? onlineAvatars[actor].Get() : nullptr; }

// Needs GetPlayers first, as an actor without a slot is turned away.
void MnArena::SpawnAvatar(int playerID) {
    ArenaLog("OnSpawnAvatar: " + std::to_string(playerID));
    if (!HasSlot(playerID)) {
        Engine::Debug::LogWarning("MnArena: no avatar slot for actor " + std::to_string(playerID) + "; nothing spawned");
        return;
    }
    // Actor numbers begin at 1 and spawner indices at 0, so actor 2 asks for index 1.
    Engine::Transform* slot = spawner ? spawner->ParentTransform(playerID - 1, 2) : transform();
    Engine::GameObject* go = CreateBaseAvatar();
    auto* avatar = go ? go->GetComponent<OnlineAvatar>() : nullptr;
    auto* view = go ? go->GetComponent<PhotonView>() : nullptr;
    if (!avatar || !view) {
        Engine::Debug::LogError("MnArena: the base avatar is missing or has no OnlineAvatar and PhotonView");
        if (go) Engine::Object::Destroy(go);
        return;
    }
    go->transform()->SetPositionAndRotation(slot->position(), slot->rotation());
    onlineAvatars[playerID].Reset(avatar);
    avatar->playerID = playerID;

    // Under the slot with a zero local pose the car takes the slot's place and heading; the second
    // SetParent then moves it to the world and keeps that pose.
    go->transform()->SetParent(slot, false);
    go->transform()->SetLocalPosition(Engine::Vector3());
    go->transform()->SetLocalRotation(Engine::Quaternion::identity());
    auto* world = MnWorld::ins();
    go->transform()->SetParent(world ? world->transform() : nullptr, true);

    view->ReleaseViewID();
    // The id is worked out from the actor number alone, so every client gives the same car the
    // same id without exchanging it.
    view->SetViewID(playerID * Engine::Rooms::kViewsPerActor + 1);
    view->TransferOwnership(playerID);
    ArenaLog("vID: " + std::to_string(view->ViewID()));
    ArenaLog("oID: " + std::to_string(view->ownerActor()));

    // These listeners run before myAvatar is set for the local player; code that needs it belongs
    // on OnSpawnMyAvatar.
    OnSpawnAvatar(playerID);
    if (playerID == RoomsClient::Main().LocalActorNumber()) {
        myAvatar.Reset(avatar);
        MyAvatar();
    }
}

void MnArena::MyAvatar() {
    ArenaLog("OnSpawnMyAvatar");
    OnSpawnMyAvatar();
}

void MnArena::RoundStarted() {
    if (isStarted || isFinished) return;
    ArenaLog("OnRoundStarted!");
    isAction = true;
    isStarted = true;
    OnRoundStarted();
}

void MnArena::RoundEnded(bool winner) {
    if (isFinished) return;
    ArenaLog("OnRoundEnded!");
    ArenaLog(std::string("isWinner: ") + BoolText(winner));
    isAction = false;
    // Set before the room is left, because MnPhoton::OnLeftRoom calls RoundEnded(false), which
    // must not turn a win into a loss.
    isFinished = true;
    isWinner = winner;
    // Every slot of the round, the one whose player left too: the others finish behind a
    // winner and ahead of a loser.
    int me = myAvatar ? myAvatar->playerID : RoomsClient::Main().LocalActorNumber();  // the room may be gone
    finishOrder.clear();
    for (int actor = 1; actor < static_cast<int>(onlineAvatars.size()); ++actor)
        if (actor != me) finishOrder.push_back(actor);
    // With actors 1 to 3 and this client as 2, a win gives 2, 1, 3 and a loss 1, 3, 2.
    finishOrder.insert(winner ? finishOrder.begin() : finishOrder.end(), me);
    auto* photon = MnPhoton::ins();
    photon->DropPendingJoin();
    photon->LeaveRoom();
    OnRoundEnded(winner);
}

void MnArena::LeaveArena() {
    ArenaLog("OnLeaveArena");
    auto* photon = MnPhoton::ins();
    // A join still waiting for the connection would otherwise be made after the player has left.
    photon->DropPendingJoin();
    photon->LeaveRoom();
    OnLeaveArena();
}

void MnArena::DestroyAvatar(int actor) {
    if (!HasSlot(actor)) return;
    if (auto* avatar = onlineAvatars[actor].Get()) Engine::Object::Destroy(avatar->gameObject());
    onlineAvatars[actor].Reset();
}

} // namespace Game
