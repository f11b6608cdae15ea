/*
 * Start decides once whether the round is a chase and switches the component off if not. Otherwise
 * Intro spawns the car under this transform and turns the camera to it and back, while Update
 * moves the transform itself: first a free roll, then a blend towards the player driven by the
 * mission timer. Start also hands the transform to MnRound, where the progress bar reads its
 * position.
 */
#include "game/race/PoliceLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/race/MnMainCam.h"
#include "game/race/MnMission.h"
#include "game/race/MnRound.h"
#include "game/race/MnUiControl.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

void PoliceLevel::Start() {
    if (auto* world = MnWorld::ins()) transform()->SetParent(world->transform(), true);
    transform()->SetPosition(Engine::Vector3(0, 0, kStartZ));
    // The later blend works in local space, so the world position just set is read back as a local
    // one.
    startPos = transform()->localPosition();
    auto* mission = MnMission::Find();
    bool police = mission && mission->targetInfo.isPolice;
    if (police && mission->targetInfo.missionTime <= 0) {
        // Without a time limit the chase has no course.
        Engine::Debug::LogError("PoliceLevel: a police mission without a time limit; no police car");
        police = false;
    }
    SetEnabled(police);
    if (!police) return;
    StartCoroutine(Intro());
    if (auto* round = MnRound::Find()) round->policeCar.Reset(transform());
}

Engine::Routine PoliceLevel::Intro() {
    if (policeCar) {
        Engine::GameObject* car = Engine::Instantiate(policeCar, transform());
        if (car) {
            car->transform()->SetLocalPosition(Engine::Vector3());
            car->transform()->SetLocalRotation(Engine::Quaternion::identity());
        }
    }
    co_await Engine::WaitForSeconds(0.5f);
    auto* cam = MnMainCam::Find();
    if (cam && lookPos) cam->ChangeCam(lookPos.Get(), 1.25f);
    co_await Engine::WaitForSeconds(3);
    // The rig takes the car's camera points only once the car is there.
    co_await Engine::WaitUntil([] {
        // A missing camera ends the wait too; otherwise the routine would never finish.
        auto* c = MnMainCam::Find();
        return !c || c->pointsSet;
    });
    // Looked up again because the camera may have gone while the routine was suspended.
    cam = MnMainCam::Find();
    auto* player = MnPlayer::Find();
    if (cam) cam->ChangeCam(MnMainCam::CamNo(player ? player->playerSave.cam : PlayerSave().cam));
}

void PoliceLevel::Update() {
    auto* arena = MnArena::Find();
    if (!arena) return;
    float dt = MnTime::deltaTime;
    if (!arena->isStarted) {
        transform()->SetLocalPosition(transform()->localPosition() + speed * dt);
        // startPos follows the roll until the arena starts and then stays fixed, so the blend sets
        // off from where the roll ended.
        startPos = transform()->localPosition();
    }
    if (!arena->isAction) return;
    auto* mission = MnMission::Find();
    OnlineAvatar* me = arena->myAvatar.Get();
    if (!mission || !me || mission->targetInfo.missionTime <= 0) return;
    range = mission->timer / mission->targetInfo.missionTime;
    targetPos = me->transform()->localPosition();
    targetPos.z -= kBehind;
    // With startPos.z at -2, the player at 100 and half the time used, z is -2 + (99.4 + 2) * 0.5
    // = 48.7. The clamp keeps the car from passing its target once the timer exceeds the limit.
    transform()->SetLocalPosition(startPos + (targetPos - startPos) * Engine::Mathf::Clamp01(range));
    OnlineAvatar* first = arena->AvatarOf(1);
    // A gap of 51.3 units becomes 0.513 and shows as 0.5 KM.
    if (first) distanceValue = (first->transform()->localPosition().z - transform()->localPosition().z) * 0.01f;
    if (auto* ui = MnUiControl::Find())
        MnUiControl::Show(ui->policeDistanceLb, Utilities::NumberFormat::Format(distanceValue, "F1") + " KM");
}

} // namespace Game
