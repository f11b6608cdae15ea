/*
 * Picks a mode each frame: a kinematic or slow target is followed with the camera's rotation
 * unchanged, while a moving one also turns the camera and sets the field of view. Both place the
 * camera at the set distance behind its own view direction.
 */
#include "game/race/FollowerCam.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/MnTime.h"

namespace Game {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

// Detached, so a parent's motion is not added to the camera's own.
void FollowerCam::Awake() { transform()->SetParent(nullptr); }

void FollowerCam::Update() {
    if (!target) return;
    auto* body = target->gameObject()->GetComponent<Engine::Rigidbody>();
    if (body && body->isKinematic()) fFunction2();
    else fFunction1();
}

void FollowerCam::fFunction2() {
    if (!target) return;
    transform()->SetPosition(target->position() - transform()->rotation() * Vector3(0, 0, 1) * distance);
}

void FollowerCam::fFOV() {
    auto* body = target ? target->gameObject()->GetComponent<Engine::Rigidbody>() : nullptr;
    // At speed 50 the default ratio of 0.2 adds 10 degrees, giving 70.
    if (auto* cam = GetComponent<Engine::Camera>())
        cam->fieldOfView = DefaultFOV + (body ? body->velocity().magnitude() : 0.0f) * zoomRatio;
}

void FollowerCam::fFunction1() {
    if (!target) return;
    fFOV();
    auto* body = target->gameObject()->GetComponent<Engine::Rigidbody>();
    Vector3 velocity = body ? body->velocity() : Vector3(0, 0, 0);
    // Signed speed along the target's own forward axis; sideways sliding does not count.
    float v = target->InverseTransformDirection(velocity).z;
    Vector3 targetEuler = target->eulerAngles();
    if (v > minSpeed) rotationVector.y = targetEuler.y;
    else if (v < -minSpeed) rotationVector.y = targetEuler.y + 180.0f;
    // Within minSpeed either way the camera keeps its heading, so it does not flip between front
    // and back near standstill.
    if (std::fabs(v) <= minSpeed) {
        fFunction2();
        return;
    }
    float k = rotationDamping * MnTime::unscaledDeltaTime;
    Vector3 camEuler = transform()->eulerAngles();
    float pitch = Mathf::LerpAngle(camEuler.x, targetEuler.x + height, k);
    float heading = Mathf::LerpAngle(camEuler.y, rotationVector.y, k);
    Quaternion rotation = Quaternion::Euler(pitch, heading, 0);
    transform()->SetRotation(rotation);
    // Uses the new rotation, so the target stays centred in the same frame.
    transform()->SetPosition(target->position() - rotation * Vector3(0, 0, 1) * distance);
}

} // namespace Game
