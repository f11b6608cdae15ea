/*
 * Compares the object's viewport position with the camera's view once, in Start, and sets the
 * collider from the result; later movement changes nothing until CheckVisible is called again.
 */
#include "game/core/ViewportCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void ViewportCollider::Start() {
    cam = Engine::Ref<Engine::Camera>(GetComponentInParent<Engine::Camera>());
    coll = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    CheckVisible();
}

void ViewportCollider::CheckVisible() {
    if (!cam || !coll) return;
    Engine::Vector3 v = cam->WorldToViewportPoint(transform()->position());
    coll->SetEnabled(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1);
}

} // namespace Game
