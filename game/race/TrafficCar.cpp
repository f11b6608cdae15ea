/*
 * Each physics step clears localVelocity, lets Steer fill in the sideways part, and has Drive add
 * the forward part and write the sum to the rigid body. LaneChanges runs beside this as a
 * coroutine and steers only by setting targetX and isSteering, which Steer clears on arrival.
 * Pausing disables the component and makes the body kinematic. The smaller components here release
 * passing cars, call on oncoming ones and spin wheels.
 */
#include "game/race/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/assets/Addressables.h"
#include "engine/physics/Collider.h"
#include "game/core/ColliderCounter.h"
#include "game/core/DB.h"
#include "game/core/MnTime.h"
#include "game/race/RaceHooks.h"
#include "game/race/TrafficSpawner.h"
#include "utilities/core/AddressableExtensions.h"
#include "utilities/core/ShuffleListExtensions.h"

namespace Game {

void TrafficCar::Awake() {
    pauseListener_ = MnTime::OnPause.AddListener(this, [this] { OnPause(); });
}

void TrafficCar::OnDestroy() { MnTime::OnPause.RemoveListener(pauseListener_); }

void TrafficCar::Start() {
    // The field is the lower bound of the draw and then holds its result.
    defSpeed = Engine::Random::Range(defSpeed, maxSpeed);
    velocity.z = defSpeed;
    targetX = transform()->position().x;
    StartCoroutine(LaneChanges());
    SetColor();
    // Applies a pause that is already in force when the car appears.
    OnPause();
}

void TrafficCar::OnPause() {
    SetEnabled(!MnTime::isPaused);
    if (rigid) rigid->SetIsKinematic(MnTime::isPaused);
}

int TrafficCar::SensorCount(size_t i) const {
    // Drive sees this value too: without a front sensor the car slows toward minSpeed with its
    // brake light on.
    if (i >= colAvoid.size() || !colAvoid[i]) return 1;
    return colAvoid[i]->colCount;
}

void TrafficCar::FixedUpdate() {
    localVelocity = Engine::Vector3();
    Steer();
    Drive();
}

void TrafficCar::Steer() {
    Engine::Vector3 pos = transform()->position();
    // This is the distance still to go, used as a speed and capped by steerSpeed. With a cap of 1,
    // a car 3 units off moves at 1 per second, then eases out over the last unit.
    velocity.x = targetX - pos.x;
    if (std::fabs(velocity.x) > 0.002f) {
        localVelocity.x = std::clamp(velocity.x, -steerSpeed, steerSpeed);
    } else {
        pos.x = targetX;
        transform()->SetPosition(pos);
        // Arrival lets LaneChanges choose again.
        isSteering = false;
    }
    if (signals.size() > 0 && signals[0]) signals[0]->SetActive(velocity.x < -0.03f);
    if (signals.size() > 1 && signals[1]) signals[1]->SetActive(velocity.x > 0.03f);
}

void TrafficCar::Drive() {
    bool blocked = SensorCount(0) >= 1;
    // Only a blocked front sensor changes the speed, so a slowed car keeps its lower speed once
    // the road clears.
    if (blocked) velocity.z += (minSpeed - velocity.z) * Engine::Mathf::Clamp01(MnTime::deltaTime);
    if (brakeLight) brakeLight->SetActive(blocked);
    // Half of velocity.z reaches the body: 45 drives the car at 22.5 units per second.
    localVelocity += transform()->forward() * (velocity.z * 0.5f);
    if (rigid) rigid->SetVelocity(localVelocity);
}

Engine::Routine TrafficCar::LaneChanges() {
    for (;;) {
        co_await Engine::WaitForSeconds(1);
        if (isSteering) continue;
        // The upper bound is exclusive, so this picks sensor 1 or 2; sensor 0 is the front one.
        size_t side = static_cast<size_t>(Engine::Random::Range(1, 3));
        if (SensorCount(side) > 0) continue;
        if (Engine::Random::Range(0, 100) >= steerChance) continue;
        isSteering = true;
        // A count of zero proves that the sensor exists, so it needs no null check here. The goal
        // is its x at this moment and does not move along with the car.
        targetX = colAvoid[side]->transform()->position().x;
    }
}

void TrafficCar::SetColor() {
    if (meshForColor.empty()) return;
    auto* db = DB::ins();
    auto* spawner = TrafficSpawner::Find();
    size_t count = db ? db->GetColors(AssetColor_N::Type::TrafficColor).size() : 0;
    if (count == 0 || !spawner) {
        Engine::Debug::LogWarning("TrafficCar: no traffic colours; " + gameObject()->name() + " stays unpainted");
        return;
    }
    size_t i = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count)));
    for (auto& slot : meshForColor) {
        if (!slot.mesh) continue;
        auto colors = db->GetColors(AssetColor_N::Type::TrafficColor);
        // The index stays the same for all slots, but each slot shuffles its own copy of the list,
        // so parts of one car can get different colours.
        Utilities::ShuffleListExtensions::Shuffle(colors);
        if (i >= colors.size() || !colors[i]) continue;
        spawner->materialColorBlock.SetColor("_Color", colors[i]->color);
        slot.mesh->SetPropertyBlock(spawner->materialColorBlock, slot.index);
    }
}

void TrafficCar::SetWarning() {
    // Two flashing routines at once would toggle the same light against each other.
    StopCoroutine(warningTask);
    warningTask = StartCoroutine(Warning());
}

Engine::Routine TrafficCar::Warning() {
    for (int i = 0; i < 5; ++i) {
        if (frontLight) frontLight->SetActive(!frontLight->activeSelf());
        co_await Engine::WaitForSeconds(0.25f);
    }
    // Five toggles leave the light opposite to how it began, so it is switched on explicitly.
    if (frontLight) frontLight->SetActive(true);
    co_await Engine::NextFrame();
}

void CarDestroyer::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->name() != "TrafficCar") return;
    // The nearest car among the collider's parents; only what the loader made is released.
    auto* car = other.GetComponentInParent<TrafficCar>(true);
    Engine::GameObject* root = car ? car->gameObject() : nullptr;
    if (!root || !Engine::Assets::Addressables::IsTrackedInstance(root)) {
        Engine::Debug::LogWarning("CarDestroyer: " + other.gameObject()->name() + " is not a loaded traffic car; left alone");
        return;
    }
    Utilities::AddressableExtensions::Release(root);
}

// DeltaAngle wraps the yaw: 350 is 10 degrees off and not oncoming, 180 is oncoming, and exactly
// 90 is not.
bool WarningTrigger::IsOncoming(float yaw) { return std::fabs(Engine::Mathf::DeltaAngle(yaw, 0)) > 90; }

void WarningTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->name() != "TrafficCar") return;
    if (IsOncoming(other.transform()->eulerAngles().y)) other.gameObject()->SendMessage("OnCall");
}

void WheelSpinTraffic::Awake() { SetEnabled(RaceHooks::ins().RoundPresent()); }

void WheelSpinTraffic::Update() {
    if (!RaceHooks::ins().IsAction()) return;
    transform()->Rotate(speed * MnTime::deltaTime);
}

} // namespace Game
