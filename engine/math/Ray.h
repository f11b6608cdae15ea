#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

// Half-line; the direction is kept unit length so GetPoint(d) is d units along it.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
