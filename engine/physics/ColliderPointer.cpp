/*
 * Turns the pointer into hover and press notices for the collider under it. Update casts one ray,
 * compares the result with the remembered hovered and pressed colliders, and sends the differences
 * through PhysicsWorld::Deliver, so the object of the collider's body hears them too.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
struct State {
    Ref<Collider> over, pressed;
    unsigned long long generation = 0;
};
State& S() {
    static State s;
    // State from an earlier runtime generation is dropped before it can be read.
    if (s.generation != Runtime::Generation()) s = State{Ref<Collider>(), Ref<Collider>(), Runtime::Generation()};
    return s;
}

void Tell(const Ref<Collider>& c, void (Component::*notice)()) {
    if (c) PhysicsWorld::Deliver(c.Get(), [notice](Component& x) { (x.*notice)(); });
}

Collider* UnderPointer() {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector2 p = Input::mousePosition();
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay({p.x, p.y, 0}), hit, cam->farClipPlane)) return nullptr;
    return hit.collider;
}
} // namespace

Collider* ColliderPointer::hovered() { return S().over.Get(); }

void ColliderPointer::Update() {
    State& s = S();
    Ref<Collider> now(UnderPointer());
    if (now.Get() != s.over.Get()) {
        Ref<Collider> was = s.over;
        // Stored before the notices go out, so a handler that asks hovered() gets the new
        // collider.
        s.over = now;
        Tell(was, &Component::OnMouseExit);
        Tell(now, &Component::OnMouseEnter);
    }
    Tell(s.over, &Component::OnMouseOver);
    if (Input::GetMouseButtonDown(0)) {
        s.pressed = s.over;
        Tell(s.pressed, &Component::OnMouseDown);
    } else if (Input::GetMouseButton(0)) {
        Tell(s.pressed, &Component::OnMouseDrag);
    }
    if (Input::GetMouseButtonUp(0) && s.pressed) {
        // The press ends before the handlers run. Press on A and release over B: A hears OnMouseUp
        // but not OnMouseUpAsButton.
        Ref<Collider> released = s.pressed;
        s.pressed = nullptr;
        Tell(released, &Component::OnMouseUp);
        if (released.Get() == s.over.Get()) Tell(released, &Component::OnMouseUpAsButton);
    }
}

} // namespace Engine
