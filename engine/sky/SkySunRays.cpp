#include "engine/sky/SkySunRays.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {

SkySunRays* SkySunRays::OnMainCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<SkySunRays>() : nullptr;
}

bool SkySunRays::SetOnMainCamera(bool on) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    auto* rays = cam->gameObject()->GetComponent<SkySunRays>();
    if (!rays && !on) return true;
    if (!rays) rays = cam->gameObject()->AddComponent<SkySunRays>();
    rays->SetEnabled(on);
    return true;
}

} // namespace Engine
