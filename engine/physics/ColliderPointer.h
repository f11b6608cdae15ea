#pragma once
// Pointer notices for colliders: each frame a ray from the main camera through the pointer finds
// the collider under it, and the components of its object hear the pointer enter, stay over,
// press, drag (held after a press on it), release and leave (see Component::OnMouseDown).
namespace Engine {

class Collider;

class ColliderPointer {
public:
    // Once per frame, from the physics world's frame hook.
    static void Update();
    // The collider under the pointer as of this frame, or none.
    static Collider* hovered();
};

} // namespace Engine
