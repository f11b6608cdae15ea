/*
 * Turns the car's velocity, pedals and steering into a target lean each frame, eases smoothEuler
 * towards it, and applies the result to the body, the whole object and the steering wheel. The car
 * is only read. A second component turns an arm by half the wheel's angle.
 */
#include "game/race/EffectsBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MnTime.h"
#include "game/race/BodyRefs.h"
#include "game/race/DefaultTransform.h"
#include "game/race/RacingBody.h"

namespace Game {

void EffectsBody::Awake() {
    bodyRefs = GetComponent<BodyRefs>();
    racingCar = GetComponentInParent<RacingBody>(true);
}

void EffectsBody::Update() {
    if (!racingCar) return;
    const RacingBody& car = *racingCar;
    // A 0.02 s frame closes 20% of the gap; from 0.1 s on the limit of 1 lands on the target
    // without overshooting.
    float t = std::clamp(MnTime::deltaTime * 10, 0.0f, 1.0f);
    speedEuler.z = car.velocity.x * 2;
    bool braking = car.brake > 0;
    // The brake wins when both pedals are pressed.
    speedEuler.x = braking ? car.brake : car.pitchGas * -2;
    speedEuler.y = 0;
    if (bodyRefs && bodyRefs->backLights.size() > 1 && bodyRefs->backLights[1]) bodyRefs->backLights[1]->SetActive(braking);
    smoothEuler = smoothEuler + (speedEuler - smoothEuler) * t;
    if (bodyRefs && bodyRefs->body) bodyRefs->body->SetLocalEulerAngles(smoothEuler);
    // The whole body also yaws by the roll angle: it reads as the car turning into the lane.
    transform()->SetLocalEulerAngles(Engine::Vector3(0, smoothEuler.z, 0));
    if (bodyRefs && bodyRefs->steeringWh) bodyRefs->steeringWh->Rotation(Engine::Vector3(0, 0, -45 * car.dir));
}

Engine::Transform* SWIKHelper::GetClosestPoint(const std::vector<Engine::Transform*>& points) const {
    Engine::Transform* best = nullptr;
    float bestDist = 0;
    Engine::Vector3 here = transform()->position();
    for (auto* p : points) {
        if (!p) continue;
        float d = (p->position() - here).magnitude();
        // Strictly nearer, so the first of equal distances stays.
        if (!best || d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    return best;
}

void SWIKHelper::Update() {
    if (!sw) return;
    float a = sw->localEulerAngles().z;
    // Brings the angle into -180 to 180 before halving: 350 becomes -10 and the arm turns 5
    // degrees back, not 175 forward.
    if (a > 180) a -= 360;
    Engine::Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles(Engine::Vector3(e.x, e.y, a * 0.5f * sign));
}

} // namespace Game
