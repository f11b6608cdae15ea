/*
 * Subtracts vertical drag from pitch and adds horizontal drag to heading, clamps both as Euler
 * angles and writes them back with roll unchanged.
 */
#include "game/race/RotateCam.h"

#include "engine/core/Transform.h"
#include "game/core/MyMathf.h"

namespace Game {

void RotateCam::Rotate(Engine::Vector3 delta) {
    Engine::Vector3 e = transform()->localEulerAngles();
    float pitch = MyMathf::ClampEulerAngle(e.x - delta.y * speed, min.x, max.x);
    float heading = MyMathf::ClampEulerAngle(e.y + delta.x * speed, min.y, max.y);
    transform()->SetLocalEulerAngles({pitch, heading, e.z});
}

} // namespace Game
