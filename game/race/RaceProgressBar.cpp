/*
 * Both bars wait for the arena's OnRoundStarted, because only then do they read the mission and
 * place their markers. From then on each Update turns a local z on the road into an x on the bar
 * through BarX, with the finish distance taken at setup. A bar without a finish disables itself.
 * CheckPointsUI follows the arena's avatars, PoliceCarUI the transform that PoliceLevel leaves in
 * MnRound.
 */
#include "game/race/RaceProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/race/MnMission.h"
#include "game/race/MnRound.h"
#include "game/race/MnUiControl.h"
#include "game/core/TweenHelper.h"
#include "utilities/core/TransformExtensions.h"

namespace Game {

namespace {
// The bar is a UI box: its markers are placed by their rectangle as well as their transform.
void SetBarPosition(Engine::Transform* t, const Engine::Vector3& p) {
    t->SetLocalPosition(p);
    if (auto* rect = t->gameObject()->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition3D(p);
}

// A fresh marker on the bar, its pose reset, at the start.
Engine::Transform* Place(const Engine::Prefab& prefab, Engine::Transform* bar, float x) {
    if (!prefab) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(prefab, bar);
    if (!go) return nullptr;
    // The pose is reset first, since the reset would otherwise undo the position set next.
    Utilities::TransformExtensions::Reset(go->transform(), true);
    SetBarPosition(go->transform(), {x, 0, 0});
    return go->transform();
}

// Along the bar: 0 at the start, the bar's length at the finish; nowhere without a finish.
float BarX(float z, float finish) { return finish != 0 ? z / finish * CheckPointsUI::kBarLength : 0; }
} // namespace

void CheckPointsUI::Awake() {
    if (auto* arena = MnArena::ins())
        roundListener_ = arena->OnRoundStarted.AddListener(this, [this] {
            SetupCheckpoints();
            SetupCars();
        });
}

void CheckPointsUI::OnDestroy() {
    // The arena may be destroyed before the bar; then there is no listener left to remove.
    if (auto* arena = MnArena::Find()) arena->OnRoundStarted.RemoveListener(roundListener_);
}

void CheckPointsUI::SetupCheckpoints() {
    auto* mission = MnMission::Find();
    // Mixing a member with a temporary makes the conditional yield a value, which the const
    // reference keeps alive to the end of the function.
    const auto& points = mission ? mission->targetInfo.checkPoints : std::vector<Checkpoint>{};
    if (!points.empty()) {
        finish = mission->targetInfo.finish();
        // The last checkpoint gets no flag: three points give two. With the finish at 1200, a
        // point at 300 lands at 300 / 1200 * 500 = 125.
        for (size_t i = 0; i + 1 < points.size(); ++i) Place(flag, transform(), BarX(points[i].distance, finish));
    }
    SetEnabled(finish != 0);
    if (auto* ui = MnUiControl::Find(); ui && ui->checkpointTween) ui->checkpointTween->SetEnabled(finish != 0);
}

void CheckPointsUI::SetupCars() {
    auto* arena = MnArena::Find();
    cars.assign(arena ? arena->onlineAvatars.size() : 0, {});
    // cars shares its index with onlineAvatars. Slot 0 is skipped and the first empty slot ends
    // the loop, so players must fill the slots from 1 without a gap.
    for (size_t slot = 1; slot < cars.size() && arena->onlineAvatars[slot]; ++slot) cars[slot].Reset(Place(car, transform(), 0));
}

void CheckPointsUI::Update() {
    auto* arena = MnArena::Find();
    if (!arena || !arena->isAction) return;
    for (size_t slot = 1; slot < arena->onlineAvatars.size() && arena->onlineAvatars[slot]; ++slot) {
        // An avatar added after the setup has no marker, and its slot may lie beyond the end of
        // cars.
        if (slot >= cars.size() || !cars[slot]) continue;
        float z = arena->onlineAvatars[slot]->transform()->localPosition().z;
        SetBarPosition(cars[slot].Get(), {BarX(z, finish), tempPos.y, tempPos.z});
    }
}

void PoliceCarUI::Awake() {
    if (auto* arena = MnArena::ins()) roundListener_ = arena->OnRoundStarted.AddListener(this, [this] { SetupCars(); });
}

void PoliceCarUI::OnDestroy() {
    if (auto* arena = MnArena::Find()) arena->OnRoundStarted.RemoveListener(roundListener_);
}

void PoliceCarUI::SetupCars() {
    auto* mission = MnMission::Find();
    bool police = mission && mission->targetInfo.isPolice;
    SetEnabled(police);
    if (!police) return;
    policeCar.Reset(Place(markerTemplate, transform(), 0));
    finish = mission->targetInfo.finish();
    // With no finish the marker has nowhere to go.
    if (finish == 0) SetEnabled(false);
}

void PoliceCarUI::Update() {
    auto* arena = MnArena::Find();
    auto* round = MnRound::Find();
    // round->policeCar stays empty until PoliceLevel has started in a police mission; the marker
    // rests at 0 until then.
    if (!arena || !arena->isAction || !policeCar || !round || !round->policeCar) return;
    // BarX does not clamp: a local z of -4.67 with the finish at 467 puts the marker at -5, just
    // before the bar's start.
    SetBarPosition(policeCar.Get(), {BarX(round->policeCar->localPosition().z, finish), tempPos.y, tempPos.z});
}

} // namespace Game
