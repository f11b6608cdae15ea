/*
 * Runs one round's goals and feeds them from trigger components. Awake picks the level, copies its
 * MissionInfo into targetInfo, places the checkpoints and sets the countdown, which Update runs
 * down while the arena is in action. CheckpointTrigger reports to CheckpointTrigged, and
 * MissCollider reports through NearColliders to NeadMissed; both paths, like the expired timer,
 * can end in Declare, which passes the result to the player's own avatar. GhostEffect stands
 * apart: it hides and blinks sets of objects for a time.
 */
#include "game/race/MnMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/AudioSourceX.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/race/MnUiControl.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

namespace {
OnlineAvatar* MyAvatar() {
    auto* arena = MnArena::Find();
    return arena ? arena->myAvatar.Get() : nullptr;
}

void Declare(bool win) {
    if (auto* me = MyAvatar()) me->Win(win);
}
} // namespace

// Arena and Endless have a level of their own; other modes take the player's current one from
// dbLevels, or index 0 without a player. The result is also null when the asset is not an
// AssetLevel.
AssetLevel* MnMission::LevelFor(const std::string& mode) {
    auto* assets = MnAssets::ins();
    if (!assets) return nullptr;
    if (mode == "Arena") return dynamic_cast<AssetLevel*>(assets->assetLevelArena.Get());
    if (mode == "Endless") return dynamic_cast<AssetLevel*>(assets->assetLevelEndless.Get());
    if (!assets->dbLevels || assets->dbLevels->assets.empty()) return nullptr;
    auto* player = MnPlayer::Find();
    int level = player ? player->levelSave.curLevel : 0;
    return dynamic_cast<AssetLevel*>(assets->dbLevels->GetByIndex(level));
}

void MnMission::Awake() {
    auto* assets = MnAssets::ins();
    std::string mode = assets ? assets->gameMode.mode : "";
    AssetLevel* level = LevelFor(mode);
    if (!level) {
        // Nothing to win or lose by: the round runs as endless driving.
        Engine::Debug::LogError("MnMission: no level for mode '" + mode + "'; the race runs without a goal");
        targetInfo = MissionInfo();
    } else {
        assetLevel.Reset(level);
        targetInfo = level->missionInfo;
    }
    SetCheckPoints();
    timeLeft = targetInfo.missionTime;
    // The hooks outlive this call, so they hold a Ref and test it, answering false or 0 when it is
    // empty.
    Engine::Ref<MnMission> self(this);
    RaceHooks::ins().isPolice = [self] { return self && self->targetInfo.isPolice; };
    MnClient::race.remainingLife = [self] { return self ? self->remainingLife : 0; };
    MnClient::race.setRemainingLife = [self](int v) {
        if (self) self->remainingLife = v;
    };
}

void MnMission::OnDestroy() {
    RaceHooks::ins().isPolice = nullptr;
    MnClient::race.remainingLife = nullptr;
    MnClient::race.setRemainingLife = nullptr;
}

void MnMission::SetCheckPoints() {
    auto& cps = targetInfo.checkPoints;
    if (cps.empty()) return;
    auto* assets = MnAssets::ins();
    if (!assets || !assets->checkpointTrigger || !assets->finishTrigger) {
        Engine::Debug::LogError("MnMission: no checkpoint or finish template; the checkpoints are not placed");
        return;
    }
    auto* world = MnWorld::ins();
    for (size_t i = 0; i < cps.size(); ++i) {
        // With three checkpoints, indices 0 and 1 get the checkpoint template and 2 the finish; a
        // single one is the finish.
        const Engine::Prefab& t = i + 1 < cps.size() ? assets->checkpointTrigger : assets->finishTrigger;
        Engine::GameObject* go = Engine::Instantiate(t, world ? world->transform() : nullptr);
        if (!go) continue;
        go->transform()->SetLocalPosition(Engine::Vector3(0, 0, cps[i].distance));
        go->transform()->SetLocalRotation(Engine::Quaternion::identity());
        go->transform()->SetLocalScale(Engine::Vector3::one());
    }
}

void MnMission::Update() {
    auto* arena = MnArena::Find();
    if (!arena || !arena->isAction) return;
    float dt = MnTime::deltaTime;
    timer += dt;
    auto* ui = MnUiControl::Find();
    // A mission time of 0 does not enter this branch, so such a round is not lost on time.
    // Clamping to exactly 0 at expiry keeps the loss from being declared again next frame.
    if (timeLeft > 0) {
        timeLeft -= dt;
        if (timeLeft <= 0) {
            timeLeft = 0;
            Declare(false);
        }
        if (ui) MnUiControl::Show(ui->timerLabel, Utilities::NumberFormat::Format(timeLeft, "F1"));
    }
    if (auto* me = MyAvatar()) {
        totalDistance = me->transform()->localPosition().z * 0.01f;
        // A forward velocity of 4 gives 80, above the 75 that NeadMissed asks for.
        if (me->racingBody) curSpeed = me->racingBody->velocity.z * 20;
        topSpeed = std::max(topSpeed, curSpeed);
    }
}

void MnMission::CheckpointTrigged() {
    int count = static_cast<int>(targetInfo.checkPoints.size());
    // The bonus needs a running countdown: 12.5 left plus a bonus of 10 gives 22.5, while an
    // untimed or expired round stays at 0. The index test keeps extra passes from reading beyond
    // the list.
    if (timeLeft > 0 && curCheckpoint < count) timeLeft += targetInfo.checkPoints[curCheckpoint].bonusTime;
    ++curCheckpoint;
    // Tested for equality, so passes beyond the finish do not complete the level again.
    if (curCheckpoint == count) LevelCompleted();
}

void MnMission::LevelCompleted() {
    MnDebug::Log("LevelCompleted");
    Declare(CheckMissionSucceed());
}

void MnMission::NeadMissed() {
    if (curSpeed < 75) return;
    ++currentInfo.overtakes;
    if (auto* ui = MnUiControl::Find()) MnUiControl::Show(ui->nearMissLabel, std::to_string(currentInfo.overtakes));
    // With no overtake target near misses are only counted; without the first test
    // CheckMissionSucceed could win the round at the first one.
    if (targetInfo.overtakes != 0 && CheckMissionSucceed()) Declare(true);
}

bool MnMission::CheckMissionSucceed() const {
    if (targetInfo.missionTime != 0 && targetInfo.missionTime < currentInfo.missionTime) return false;
    return targetInfo.overtakes == 0 || currentInfo.overtakes >= targetInfo.overtakes;
}

void CheckpointTrigger::Start() { onlineAvatar.Reset(GetComponentInParent<OnlineAvatar>(true)); }

void CheckpointTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->name() != "Checkpoint") return;
    // Cars that are not this player's must not advance the local mission.
    if (!onlineAvatar || !onlineAvatar->isMine) return;
    if (auto* mission = MnMission::Find()) mission->CheckpointTrigged();
}

void NearColliders::Start() { onlineAvatar.Reset(GetComponentInParent<OnlineAvatar>(true)); }

void NearColliders::Miss() {
    if (audiosource) audiosource->Play();
    // The sound plays for any car, but only the player's own adds to the count.
    if (!onlineAvatar || !onlineAvatar->isMine) return;
    if (auto* mission = MnMission::Find()) mission->NeadMissed();
}

void MissCollider::OnTriggerExit(Engine::Collider& other) {
    // A car released or a volume switched off has not been passed.
    if (Engine::Physics::IsRemovalExit()) return;
    if (other.gameObject()->name() != "TrafficCar") return;
    if (nearColliders) nearColliders->Miss();
}

void GhostEffect::SetGhostTime(float seconds) {
    SetVisible(false);
    Invoke("SetVisible", [this] { SetVisible(true); }, seconds);
}

void GhostEffect::SetVisible(bool value) {
    // Stopping the old blink first leaves at most one running and keeps it from flipping
    // toggleObjects after they are shown.
    StopCoroutine(blink_);
    ghost_ = !value;
    for (auto& o : objects)
        if (o) o->SetActive(value);
    for (auto& o : toggleObjects)
        if (o) o->SetActive(value);
    if (!value) blink_ = StartCoroutine(Blink());
}

void GhostEffect::Toggle() {
    for (auto& o : toggleObjects)
        if (o) o->SetActive(!o->activeSelf());
}

Engine::Routine GhostEffect::Blink() {
    // Runs until SetVisible stops it; toggleObjects start hidden, so the first flip shows them.
    for (;;) {
        co_await Engine::WaitForSeconds(toggleTime);
        Toggle();
    }
}

} // namespace Game
