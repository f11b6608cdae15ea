#pragma once
// Switches its collider on only while its object lies inside the view of the camera above it.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Game {

class ViewportCollider : public Engine::Component {
    ROADVEX_TYPE(ViewportCollider)
public:
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Collider> coll;

    // Inside means viewport x and y both strictly between 0 and 1; depth is not considered.
    void CheckVisible();
    void Start() override;
};

} // namespace Game
