#pragma once
#include "engine/core/Transform.h"

namespace Game {

class TransformExtensions {
public:
    // The position as if the world root had never moved: distances and spacing read this.
    static Engine::Vector3 WorldPos(const Engine::Transform* trans);
};

} // namespace Game
