/*
 * Each frame eases the yaw, places the camera behind the target along the new forward, eases the
 * height and aims last, all on unscaled time.
 */
#include "game/race/SmoothFollow.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/MnTime.h"

namespace Game {

using Engine::Mathf;
using Engine::Vector3;

void SmoothFollow::Update() {
    if (!target) return;
    float dt = MnTime::unscaledDeltaTime;
    Engine::Transform* t = transform();
    float h = t->position().y;
    // Zero pitch and roll keep forward level, so distance is measured horizontally.
    t->SetEulerAngles({0, Mathf::LerpAngle(t->eulerAngles().y, target->eulerAngles().y, rotationDamping * dt), 0});
    Vector3 pos = target->position() - t->forward() * distance;
    pos.y = h + (target->position().y + height - h) * Mathf::Clamp01(heightDamping * dt);
    t->SetPosition(pos);
    t->LookAt(target->position() + offset);
}

} // namespace Game
