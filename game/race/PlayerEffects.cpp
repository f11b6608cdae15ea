#include "game/race/PlayerEffects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/MnTime.h"
#include "game/race/EffectsAudio.h"
#include "game/race/RaceHooks.h"
#include "engine/core/Messenger.h"
#include "game/core/MnDebug.h"
#include "game/race/RacingBody.h"

namespace Game {

namespace {
// The camera shake listens on the bus.
void Shake() { Engine::Messenger::Broadcast("Effect", std::string("Shake")); }
}

void PlayerEffects::Awake() { racingCar = GetComponent<RacingBody>(); }

void PlayerEffects::Setup() {
    bool mine = RaceHooks::ins().IsMine(*gameObject());
    for (auto& c : sparkColliders)
        if (c) c->SetEnabled(mine);
}

bool PlayerEffects::IsCrash(float forwardSpeed, float trafficYaw) {
    // Oncoming by the shortest turn: a car read at 359.9° faces along the road.
    return forwardSpeed > 4 || std::fabs(Engine::Mathf::DeltaAngle(trafficYaw, 0)) > 90;
}

void PlayerEffects::OnCollisionEnter(const Engine::Collision& collision) {
    Shake();
    auto* audio = racingCar ? racingCar->effectsAudio.Get() : nullptr;
    if (audio) audio->HitSound();
    if (collision.contacts.empty()) return;
    Engine::Collider* other = collision.contacts.back().otherCollider;
    if (!other || other->gameObject()->name() != "TrafficCar") return;
    float speed = racingCar ? racingCar->velocity.z : 0;
    if (!IsCrash(speed, other->transform()->eulerAngles().y)) return;
    if (audio) audio->CrashSound();
    auto& hooks = RaceHooks::ins();
    // One crash raises several contacts; the first pauses the game, so the rest change nothing.
    if (!hooks.IsMine(*gameObject()) || hooks.PlayerCount() != 1 || MnTime::isPaused || hooks.GhostTime()) return;
    MnDebug::Log("Crash");
    if (hooks.clientCrash) hooks.clientCrash();
}

void PlayerEffectsMain::OnCollisionEnter(const Engine::Collision&) { Shake(); }

} // namespace Game
