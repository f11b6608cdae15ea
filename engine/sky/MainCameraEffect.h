#pragma once
// Switching a camera effect component (sun rays, cloud shadows) on the main camera.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {

// The main camera's effect T, or null when it has none.
template <class T> T* MainCameraEffect() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<T>() : nullptr;
}

// Switches the main camera's effect T, adding it when it has none; false without a main camera.
template <class T> bool SetMainCameraEffect(bool on) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    auto* effect = cam->gameObject()->GetComponent<T>();
    if (!effect && !on) return true;
    if (!effect) effect = cam->gameObject()->AddComponent<T>();
    effect->SetEnabled(on);
    return true;
}

} // namespace Engine
