/*
 * Sets the main camera's orthographic size, which is half the visible height, from the sprite's
 * bounds and the screen's aspect ratio.
 */
#include "utilities/core/SetCameraSize.h"

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"

using namespace Engine;

namespace Utilities {

float SetCameraSize::FittedSize(float w, float h, float a, bool fitX, bool fitY) {
    // Takes the larger of the two sizes so the whole sprite shows. A 4 x 2 sprite needs 1 at
    // aspect 2.5, but 4 / 3 at aspect 1.5.
    if (fitX && fitY) return (h > 0 && a >= w / h) ? h / 2 : w / (2 * a);
    if (fitY) return h / 2;
    if (fitX) return w / (2 * a);
    return -1;
}

void SetCameraSize::Start() {
    Camera* cam = Camera::main();
    if (!refSprite || !cam || (!fitX && !fitY)) return;
    Vector3 size = refSprite->bounds().size();
    float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    float s = FittedSize(size.x, size.y, aspect, fitX, fitY);
    if (s > 0) cam->orthographicSize = s;
}

} // namespace Utilities
