/*
 * Tracks the active virtual camera and, when both exist, copies its far clip distance to the real
 * camera in LateUpdate.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraBrain::Activate(VirtualCamera* camera) {
    VirtualCamera* previous = active_.Get();
    if (camera == previous) return;
    // Stored before the event, so listeners already see the new camera.
    active_ = Ref<VirtualCamera>(camera);
    cameraActivated.Invoke(camera, previous);
}

void CameraBrain::LateUpdate() {
    auto* camera = gameObject()->GetComponent<Camera>();
    if (auto* v = active_.Get(); v && camera) camera->farClipPlane = v->lens.farClipPlane;
}

} // namespace Engine
