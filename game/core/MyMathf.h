#pragma once
// Angles in degrees and range mappings.
#include "engine/math/Vector2.h"

namespace Game {

class MyMathf {
public:
    // minInput..maxInput onto minOutput..maxOutput, clamped at both ends.
    static float Normalize(float minOutput, float maxOutput, float minInput, float maxInput, float input);
    // Two straight pieces meeting at (defValue, defOutput), each clamped at its ends.
    static float Normalize(float defOutput, float minOutput, float maxOutput, float defValue, float minInput, float maxInput,
                           float input);
    // angle mod 360 keeping its sign (-370 gives -10), then limited to min..max.
    static float ClampAngle(float angle, float min, float max);
    // ClampAngle for an Euler angle read back in [0, 360): above max it counts as angle - 360 when
    // that is not below min, so a pitch just under 0 stays negative against a negative lower limit.
    static float ClampEulerAngle(float angle, float min, float max);
    // Angle of the direction center->target against +x: (-180, 180] and [0, 360); 0 when they meet.
    static float Angle180(Engine::Vector2 center, Engine::Vector2 target);
    static float Angle360(Engine::Vector2 center, Engine::Vector2 target);
    // cur - prev brought once into -180..180; further turns are not unwound.
    static float DeltaAngle(float prevAngle, float curAngle);
    // Shortest signed turn from a to b.
    static float ShortestTurn(float a, float b);
};

} // namespace Game
