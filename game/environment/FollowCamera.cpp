/*
 * Takes the target's position at once but turns towards its heading at a limited rate, keeping its
 * own x and z angles.
 */
#include "game/environment/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Game {

void FollowCamera::LateUpdate() {
    if (!target)
        if (auto* cam = Engine::Camera::main()) target.Reset(cam->transform());
    if (!target) return;
    auto* t = transform();
    t->SetPosition(target->position() + offset);
    Engine::Vector3 own = t->eulerAngles();
    Engine::Quaternion wanted = Engine::Quaternion::Euler(own.x, target->eulerAngles().y, own.z);
    Engine::Quaternion now = t->rotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    float dot = std::abs(Engine::Quaternion::Dot(now, wanted));
    float angle = 2 * std::acos(std::min(dot, 1.0f)) * Engine::Mathf::Rad2Deg;
    // Snapping when nearly aligned also avoids dividing by a zero angle below.
    if (dot > 0.999999f || angle == 0) {
        t->SetRotation(wanted);
        return;
    }
    float step = turningRate * Engine::Time::deltaTime();
    // At 30 degrees per second a 0.02 second frame allows 0.6 degrees; with 60 left, the fraction
    // is 0.01.
    t->SetRotation(Engine::Quaternion::Slerp(now, wanted, std::min(1.0f, step / angle)));
}

} // namespace Game
