/*
 * Attaches the rig to the player's car, then moves the camera between points on request. The round
 * starter event leads through DelayedSet to SetMainCam, which fills the points and sets pointsSet;
 * until then ChangeCam by number only stores the request in pendingCam_. After that a switch
 * starts a LerpCam coroutine, whose Hang does the re-parenting, and updates the cockpit, the
 * player's saved view and the listeners.
 */
#include "game/race/MnMainCam.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/MnWorld.h"
#include "game/race/BodyRefs.h"
#include "game/race/HelperCockpit.h"
#include "engine/render/Renderer.h"
#include "game/race/RaceHooks.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "utilities/core/TransformExtensions.h"

namespace Game {

void MnMainCam::Awake() {
    starterId_ = RaceHooks::ins().onRoundStarter.AddListener(this, [this] { DelayedSet(); });
}

void MnMainCam::DelayedSet() {
    // Unhooked first, so a later round start does not attach the rig again.
    RaceHooks::ins().onRoundStarter.RemoveListener(starterId_);
    SetMainCam();
}

void MnMainCam::SetMainCam() {
    MnDebug::Log("SetMainCam");
    Engine::GameObject* car = RaceHooks::ins().MyAvatar();
    if (!car) return;
    transform()->SetParent(car->transform());
    Utilities::TransformExtensions::Reset(transform(), true);
    MnMainCam* rig = ins();
    if (!rig) rig = this;
    if (auto* refs = car->GetComponentInChildren<BodyRefs>(true)) {
        rig->points[1] = refs->innerCam;
        rig->points[2] = refs->topCam;
        rig->points[3] = refs->frontCam;
    }
    UnParent();
    // Must come before the ChangeCam call below, which would otherwise only store its request
    // again.
    pointsSet = true;
    if (!RaceHooks::ins().IsPolice()) {
        Invoke("StartDelay", [this] { StartDelay(); }, 0);
    } else if (pendingCam_) {
        // The police intro already asked for its view: give it now.
        ChangeCam(*pendingCam_);
    }
    // Outside a police round a stored request is dropped here, and StartDelay applies the player's
    // saved view.
    pendingCam_.reset();
}

void MnMainCam::UnParent() {
    MnWorld* world = MnWorld::ins();
    if (!world) return;
    for (auto& t : unparent)
        if (t) t->SetParent(world->transform());
}

void MnMainCam::StartDelay() {
    auto* player = MnPlayer::Find();
    // Without a player the empty name falls through CamNo to view 1.
    ChangeCam(CamNo(player ? player->playerSave.cam : ""));
}

int32_t MnMainCam::CamNo(const std::string& camName) {
    if (camName == "Outer") return 0;
    if (camName == "Inner") return 1;
    if (camName == "Top") return 2;
    if (camName == "Front") return 3;
    return 1;
}

void MnMainCam::ChangeCam(int32_t nextCam) {
    if (nextCam < 0 || nextCam >= 4) {
        Engine::Debug::LogWarning("MnMainCam: no view " + std::to_string(nextCam));
        return;
    }
    if (!pointsSet) {
        // Only the latest early request is kept.
        pendingCam_ = nextCam;
        return;
    }
    if (!points[size_t(nextCam)]) {
        Engine::Debug::LogWarning("MnMainCam: the view " + camNames[size_t(nextCam)] + " has no camera point");
        return;
    }
    StopCoroutine(lastSwitchTask);
    lastSwitchTask = StartCoroutine(LerpCam(nextCam));
    curCam = nextCam;
    SetCockpitVisuals(curCam == 1);
    // In memory only: it is stored with the player record's next save.
    if (auto* player = MnPlayer::Find()) player->playerSave.cam = camNames[size_t(curCam)];
    onViewChange.Invoke(curCam);
}

// Leaves curCam, the cockpit visuals and onViewChange untouched, so NextCam later continues from
// the last numbered view.
void MnMainCam::ChangeCam(Engine::Transform* target, float speed) {
    StopCoroutine(lastSwitchTask);
    lastSwitchTask = StartCoroutine(LerpCam(target, speed));
}

void MnMainCam::SetCockpitVisuals(bool cockpit) {
    Engine::GameObject* car = RaceHooks::ins().MyAvatar();
    HelperCockpit* helper = car ? car->GetComponentInChildren<HelperCockpit>(true) : nullptr;
    if (!helper) return;
    helper->SetWipers(cockpit);
    if (helper->DriverGO) helper->DriverGO->SetActive(cockpit);
    auto glass = cockpit ? helper->frontWindow : helper->outGlass;
    // With no material for this view the windows keep the one they have.
    if (!glass) return;
    for (auto& r : helper->allWindows)
        if (r) r->SetSharedMaterial(glass);
}

void MnMainCam::NextCam() {
    // Wraps 3 back to 0. curCam moves on even if ChangeCam refuses, so a view without a point is
    // passed over by the next call instead of blocking the cycle.
    curCam = (curCam + 1) % 4;
    ChangeCam(curCam);
}

void MnMainCam::Hang(Engine::Transform* point) {
    if (!mainCamObject || !point) return;
    mainCamObject->SetParent(point);
    Utilities::TransformExtensions::Reset(mainCamObject.Get(), true);
}

Engine::Routine MnMainCam::LerpCam(int32_t nextCam) {
    Hang(points[size_t(nextCam)].Get());
    co_await Engine::NextFrame();
}

Engine::Routine MnMainCam::LerpCam(Engine::Transform* target, float speed) {
    (void)speed;
    Hang(target);
    co_await Engine::NextFrame();
}

} // namespace Game
