/*
 * Eases each Euler component independently of the others. The short turn is added to the starting
 * value, so results may leave 0..360: LerpAngle from 350 to 10 ends at 370.
 */
#include "game/core/MyVector3.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/MyMathf.h"

namespace Game {

using Engine::Mathf;
using Engine::Vector3;

Vector3 MyVector3::LerpAngle(Vector3 from, Vector3 to, float t) {
    float k = Mathf::Clamp01(t);
    return {from.x + MyMathf::ShortestTurn(from.x, to.x) * k, from.y + MyMathf::ShortestTurn(from.y, to.y) * k,
            from.z + MyMathf::ShortestTurn(from.z, to.z) * k};
}

Vector3 MyVector3::SmoothDampAngle(Vector3 current, Vector3 target, Vector3& vel, float t) {
    float dt = Engine::Time::deltaTime();
    // The goal is rebuilt beside the current value, so SmoothDamp, which knows no wrap-around,
    // sees 350 to 370 instead of 350 to 10.
    auto step = [&](float c, float g, float& v) { return Mathf::SmoothDamp(c, c + MyMathf::ShortestTurn(c, g), v, t, Mathf::Infinity, dt); };
    return {step(current.x, target.x, vel.x), step(current.y, target.y, vel.y), step(current.z, target.z, vel.z)};
}

} // namespace Game
