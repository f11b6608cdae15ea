/*
 * Follows the target on unscaled time. Rotation must run before Distance, which backs away along
 * the freshly turned forward; Fov then measures speed from the target's movement since lastPos,
 * which Start seeds.
 */
#include "game/race/SmoothFreeCam.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/MnTime.h"

namespace Game {

using Engine::Mathf;

void SmoothFreeCam::Start() {
    if (target) lastPos = target->position();
}

void SmoothFreeCam::Update() {
    if (!target) return;
    Rotation();
    Distance();
    Fov();
}

void SmoothFreeCam::Rotation() {
    float k = Mathf::Clamp01(rotDamp * MnTime::unscaledDeltaTime);
    transform()->SetRotation(Engine::Quaternion::Lerp(transform()->rotation(), target->rotation(), k));
}

void SmoothFreeCam::Distance() { transform()->SetPosition(target->position() - transform()->forward() * distance); }

void SmoothFreeCam::Fov() {
    float dt = MnTime::unscaledDeltaTime;
    // A frame without time (the first one, a stalled clock) would make the speed infinite.
    if (dt <= 0.0f) return;
    speed = (target->position() - lastPos).magnitude() / dt * 3.6f;
    lastPos = target->position();
    // The factor 3.6 above turns metres per second into km/h: 50 gives a view of 70 degrees, and
    // 100 or more gives 80.
    if (auto* cam = GetComponent<Engine::Camera>()) cam->fieldOfView = 60.0f + 20.0f * Mathf::Clamp01(speed / 100.0f);
}

} // namespace Game
