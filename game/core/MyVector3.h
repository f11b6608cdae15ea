#pragma once
// Euler-angle vectors eased component by component along the shortest turn.
#include "engine/math/Vector3.h"

namespace Game {

class MyVector3 {
public:
    static Engine::Vector3 LerpAngle(Engine::Vector3 from, Engine::Vector3 to, float t);
    // One critically damped step per component on the engine's scaled frame time; `vel` carries
    // the velocity between calls.
    static Engine::Vector3 SmoothDampAngle(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& vel, float t);
};

} // namespace Game
