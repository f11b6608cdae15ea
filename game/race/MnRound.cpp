/*
 * Ties the race scene to the menu, room and arena, and keeps the list of cars sorted by how far
 * along z they are. UpdateList refills the list when players change or a round starts, FixedUpdate
 * sorts it during action, and the followers read its two ends through First and Last. Awake's hook
 * and listeners are undone in OnDestroy.
 */
#include "game/race/MnRound.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/arena/OnlineAvatar.h"
#include "game/frontend/MnUiMain.h"
#include "game/race/RaceHooks.h"

namespace Game {

void MnRound::Awake() {
    Engine::Ref<MnRound> self(this);
    RaceHooks::ins().roundPresent = [self] { return static_cast<bool>(self); };
    if (auto* ui = MnUiMain::ins()) ui->RaceLevelLoaded();
    if (auto* room = MnRoom::ins()) playersListener_ = room->OnUpdatePlayers.AddListener(this, [this] { UpdateList(); });
    if (auto* arena = MnArena::ins()) roundListener_ = arena->OnRoundStarted.AddListener(this, [this] { UpdateList(); });
}

void MnRound::OnDestroy() {
    RaceHooks::ins().roundPresent = nullptr;
    if (auto* ui = MnUiMain::Find()) ui->RaceLevelUnloaded();
    if (auto* room = MnRoom::Find()) room->OnUpdatePlayers.RemoveListener(playersListener_);
    if (auto* arena = MnArena::Find()) arena->OnRoundStarted.RemoveListener(roundListener_);
}

void MnRound::UpdateList() {
    onlineAvatarsDistance.clear();
    if (auto* arena = MnArena::Find())
        for (auto& a : arena->onlineAvatars)
            if (a) onlineAvatarsDistance.push_back(a);
}

void MnRound::FixedUpdate() {
    auto* arena = MnArena::Find();
    if (!arena || !arena->isAction) return;
    // A car that has gone drops out, so the followers never read a dead car.
    std::erase_if(onlineAvatarsDistance, [](const Engine::Ref<OnlineAvatar>& a) { return !a; });
    // The comparison dereferences both cars, so dead ones must be erased before it. A stable sort
    // keeps cars at equal z in their previous order, so the lead doesn't flip between them.
    std::stable_sort(onlineAvatarsDistance.begin(), onlineAvatarsDistance.end(), [](const auto& x, const auto& y) {
        return x->transform()->localPosition().z > y->transform()->localPosition().z;
    });
}

OnlineAvatar* MnRound::First() const {
    // The list is only pruned during action, so a car may have died since and is skipped here.
    for (auto& a : onlineAvatarsDistance)
        if (a) return a.Get();
    return nullptr;
}

OnlineAvatar* MnRound::Last() const {
    for (auto it = onlineAvatarsDistance.rbegin(); it != onlineAvatarsDistance.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

namespace {
void FollowZ(Engine::Transform* self, const Engine::Vector3& pos, OnlineAvatar* car) {
    auto* arena = MnArena::Find();
    // Without a car or outside action the object stays where it last was.
    if (!car || !arena || !arena->isAction) return;
    self->SetPosition(Engine::Vector3(pos.x, pos.y, car->transform()->position().z));
}
} // namespace

void FollowFirst::Awake() { pos = transform()->position(); }
void FollowFirst::FixedUpdate() {
    auto* round = MnRound::Find();
    FollowZ(transform(), pos, round ? round->First() : nullptr);
}

void FollowLast::Awake() { pos = transform()->position(); }
void FollowLast::FixedUpdate() {
    auto* round = MnRound::Find();
    FollowZ(transform(), pos, round ? round->Last() : nullptr);
}

// Unlike the two followers above, this copies all three axes every frame, in action or not.
void FollowPosition::Update() {
    if (target) transform()->SetPosition(target->position());
}

} // namespace Game
