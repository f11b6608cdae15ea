/*
 * Links one player car to its counterparts in the room through a PhotonView. Awake finds the car's
 * parts and registers the remote calls and the driving stream, and Start decides whether this car
 * is the local one. Locally, Feed turns input into RacingBody controls, which WriteStream sends;
 * on a copy, ReadStream checks an update into received_ and ApplyStream hands it to the body. The
 * local car spends nitro from a cloned save, which OnDestroy settles.
 */
#include "game/arena/OnlineAvatar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnArena.h"
#include "game/core/MnAssets.h"
#include "game/core/MnTime.h"
#include "game/race/MnInput.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RacingBody.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Rooms::CallTarget;
using Engine::Rooms::RoomsClient;

void OnlineAvatar::Awake() {
    photonView.Reset(GetComponent<PhotonView>());
    rigidBody.Reset(GetComponent<Engine::Rigidbody>());
    racingBody.Reset(GetComponent<RacingBody>());
    playerEffects.Reset(GetComponent<PlayerEffects>());
    if (!photonView) {
        Engine::Debug::LogError("OnlineAvatar: no PhotonView on its object");
        return;
    }
    Engine::Ref<Engine::Component> self(this);
    photonView->OnCall("rWin", [this](const PhotonView::RemoteCall& c) { rWin(c); }, self);
    photonView->OnCall("rHorn", [this](const PhotonView::RemoteCall& c) { rHorn(c); }, self);
    photonView->OnCall("rSpark", [this](const PhotonView::RemoteCall& c) { rSpark(c); }, self);
    photonView->Observe(this, self);
}

// playerID has to be set before this runs, because isMine is worked out once here; the default of
// -1 makes the car nobody's.
void OnlineAvatar::Start() {
    // Outside a room (the garage, the car tests) no car is anybody's avatar.
    isMine = playerID >= 1 && playerID == RoomsClient::Main().LocalActorNumber();
    // Only the local car runs the input feed; a copy still gets its calls and stream.
    SetEnabled(isMine);
    if (isMine) {
        if (auto* arena = MnArena::ins()) arena->myAvatar.Reset(this);
        // The race spends nitro from a copy; only the local car writes it back.
        if (auto* assets = MnAssets::ins()) {
            if (auto* save = assets->currentCarSave()) {
                assets->tempCarSave = save->Clone();
                // Set only once the clone exists, so Feed and OnDestroy leave alone a tempCarSave
                // this car did not fill.
                ownsSave_ = true;
            }
        }
    }
    if (playerEffects) playerEffects->Setup();
}

void OnlineAvatar::OnDestroy() {
    if (!ownsSave_ || MnAssets::IsNull()) return;
    auto* assets = MnAssets::ins();
    if (!assets) return;
    // The ids must still match: if another car has become current since Start, its save must not
    // receive this car's remaining nitro. Only curNos is copied back; other changes to the clone
    // are dropped.
    if (auto* save = assets->currentCarSave(); save && save->id == assets->tempCarSave.id) {
        save->curNos = assets->tempCarSave.curNos;
        save->Save(false);
    }
}

void OnlineAvatar::Feed() {
    if (!racingBody) return;
    float dt = MnTime::fixedDeltaTime;
    auto* input = MnInput::ins();
    float horizontal = input ? input->horizontal : 0, vertical = input ? input->vertical : 0;
    float jump = input ? input->jump : 0, fire = input ? input->fires[3] : 0;
    RacingBody& body = *racingBody;
    // Closes part of the gap each step: at dt 0.02 the factor is 0.2, so a full turn from 0 goes
    // 0.2, 0.36, 0.488. Clamp01 caps the factor at 1, so a long step lands on the input instead of
    // passing it.
    smoothDir += (horizontal - smoothDir) * Engine::Mathf::Clamp01(dt * 10);
    body.dir = smoothDir;
    body.gas = vertical;
    body.brake = jump;
    body.nos = fire;
    if (body.nos <= 0) return;
    // Nitro is always full throttle; the boost itself only in a running round, while any is left.
    body.gas = body.nos;
    auto* arena = MnArena::ins();
    auto* assets = ownsSave_ ? MnAssets::ins() : nullptr;
    if (arena && arena->isAction && assets && assets->tempCarSave.curNos > 0) {
        float& curNos = assets->tempCarSave.curNos;
        // Burns a flat 0.1 a second however hard the button is pressed, so a curNos of 1 lasts
        // about ten seconds. The step that takes it below zero stores 0 and cuts the boost, but
        // the throttle set above stays.
        curNos -= dt * 0.1f;
        if (curNos < 0) {
            curNos = 0;
            body.nos = 0;
        }
    } else {
        body.nos = 0;
    }
}

bool OnlineAvatar::FromOwner(const PhotonView::RemoteCall& call, const char* method) const {
    if (photonView && call.sender == photonView->ownerActor()) return true;
    ArenaRefuse(std::string("OnlineAvatar ") + std::to_string(playerID) + ": " + method + " from actor " +
                std::to_string(call.sender) + ", not the car's owner, refused");
    return false;
}

void OnlineAvatar::Win(bool value) {
    // Through the server, so each client settles on the result the server saw first.
    if (photonView) photonView->RPC("rWin", CallTarget::AllViaServer, true, {value});
}

void OnlineAvatar::rWin(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<bool>(call);
    if (!args) {
        ArenaRefuse("OnlineAvatar " + std::to_string(playerID) + ": rWin without one flag refused");
        return;
    }
    if (!FromOwner(call, "rWin")) return;
    // The flag is the sender's own result, and comparing it with isMine turns it into this
    // client's: true from the owner gives true on its machine and false on the other, and false
    // gives the reverse.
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
    auto [id, on] = *args;
    Engine::GameObject* spark = nullptr;
    // The index comes from the network, so both ends of its range are checked before use; an empty
    // slot leaves spark null and is refused as well.
    if (playerEffects && id >= 0 && id < static_cast<int>(playerEffects->sparks.size())) spark = playerEffects->sparks[id].Get();
    if (!spark) {
        ArenaRefuse("OnlineAvatar " + std::to_string(playerID) + ": rSpark for spark " + std::to_string(id) + ", which the car lacks, refused");
        return;
    }
    spark->SetActive(on);
}

void OnlineAvatar::WriteStream(Engine::Rooms::ViewStream& stream) {
    State s;
    // The braces fill State in member order, with nos before velocity, while the stream carries
    // velocity before nos, as ReadStream expects. Without a racingBody zeros go out, so the update
    // keeps its expected size.
    if (racingBody) s = {racingBody->dir, racingBody->gas, racingBody->brake, racingBody->nos, racingBody->velocity};
    stream.Write(s.dir);
    stream.Write(s.gas);
    stream.Write(s.brake);
    stream.Write(s.velocity);
    stream.Write(s.nos);
}

bool OnlineAvatar::ReadStream(Engine::Rooms::ViewStream& stream) {
    State s;
    if (!stream.Read(s.dir) || !stream.Read(s.gas) || !stream.Read(s.brake) || !stream.Read(s.velocity) || !stream.Read(s.nos))
        return false;
    const Engine::Vector3& v = s.velocity;
    if (std::fabs(v.x) > kMaxSpeed || std::fabs(v.y) > kMaxSpeed || std::fabs(v.z) > kMaxSpeed) return false;
    s.dir = std::clamp(s.dir, -1.0f, 1.0f);
    s.gas = std::clamp(s.gas, -1.0f, 1.0f);
    s.brake = std::clamp(s.brake, 0.0f, 1.0f);
    s.nos = std::clamp(s.nos, 0.0f, 1.0f);
    // Stored last, so a refused update leaves the previous state in place. Controls out of range
    // are clamped, but an excessive velocity rejects the whole update.
    received_ = s;
    return true;
}

void OnlineAvatar::ApplyStream() {
    if (!racingBody) return;
    racingBody->dir = received_.dir;
    racingBody->gas = received_.gas;
    racingBody->brake = received_.brake;
    racingBody->velocity = received_.velocity;
    racingBody->nos = received_.nos;
    // The driving model steps on from its body's velocity, so the body takes the owner's too:
    // otherwise the copy drives at a speed of its own (a gear change held for as long as the
    // stream keeps its throttle cut) and only the position smoothing pulls it along.
    if (rigidBody && !rigidBody->isKinematic()) rigidBody->SetVelocity(received_.velocity);
}

} // namespace Game
