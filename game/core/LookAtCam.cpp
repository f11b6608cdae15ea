/*
 * Takes the main camera in Start and, if there is one, turns towards it at once and then every
 * half second.
 */
#include "game/core/LookAtCam.h"

#include "engine/core/Transform.h"

namespace Game {

void LookAtCam::Look() {
    if (cam) transform()->LookAt(*cam->transform());
}

void LookAtCam::Start() {
    cam = Engine::Ref<Engine::Camera>(Engine::Camera::main());
    if (!cam) return;
    Look();
    InvokeRepeating("Look", [this] { Look(); }, 0.5f, 0.5f);
}

} // namespace Game
