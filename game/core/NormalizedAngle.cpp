/*
 * Clamps, then interpolates: with minMax (90, -90), 0.25 gives 45 degrees. Local x and y angles
 * are set to 0.
 */
#include "game/core/NormalizedAngle.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Game {

void NormalizedAngle::SetNormal(float value) {
    curValue = minMax.x + Engine::Mathf::Clamp01(value) * (minMax.y - minMax.x);
    transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, curValue));
}

} // namespace Game
