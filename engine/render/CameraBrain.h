#pragma once
// A virtual-camera rig: virtual cameras hold a lens, the brain on the real camera follows the
// active one and copies its far clip distance onto the camera it sits on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class VirtualCamera : public Component {
    ROADVEX_TYPE(VirtualCamera)
public:
    struct Lens {
        float farClipPlane = 1000;
    } lens;
};

class CameraBrain : public Component {
    ROADVEX_TYPE(CameraBrain)
public:
    // Raised with the new and the previous camera (the latter may be null).
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    void Activate(VirtualCamera* camera);

    void LateUpdate() override;

private:
    Ref<VirtualCamera> active_;
};

} // namespace Engine
