/*
 * Maps ranges linearly and works on angles in degrees. Both Normalize forms end in the same
 * clamped linear map. Angle180 and Angle360 share RawAngle and differ only in how they report a
 * target below the center.
 */
#include "game/core/MyMathf.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// Unsigned angle of center->target against +x, or nothing when they (almost) meet.
float RawAngle(Engine::Vector2 center, Engine::Vector2 target, bool& degenerate) {
    double vx = double(target.x) - center.x, vy = double(target.y) - center.y;
    double len = std::sqrt(vx * vx + vy * vy);
    degenerate = len < 1e-15;
    if (degenerate) return 0.0f;
    // Clamped because rounding can push the ratio just past 1, where acos gives NaN.
    return static_cast<float>(std::acos(std::clamp(vx / len, -1.0, 1.0))) * 57.29578f;
}
} // namespace

float MyMathf::Normalize(float minOutput, float maxOutput, float minInput, float maxInput, float input) {
    return minOutput + (maxOutput - minOutput) * Clamp01((input - minInput) / (maxInput - minInput));
}

float MyMathf::Normalize(float defOutput, float minOutput, float maxOutput, float defValue, float minInput, float maxInput,
                         float input) {
    // Answered first, so defValue gives exactly defOutput even when it equals minInput, where the
    // division below would be 0 by 0.
    if (input == defValue) return defOutput;
    if (input > defValue) return Normalize(defOutput, maxOutput, defValue, maxInput, input);
    return Normalize(minOutput, defOutput, minInput, defValue, input);
}

float MyMathf::ClampAngle(float angle, float min, float max) {
    float a = std::fmod(angle, 360.0f);
    return a < min ? min : (a > max ? max : a);
}

float MyMathf::ClampEulerAngle(float angle, float min, float max) {
    // With limits -30..60, 350 becomes -10 and passes; 200 would become -160, below min, so it
    // stays and is limited to 60.
    if (angle > max && angle - 360.0f >= min) angle -= 360.0f;
    return ClampAngle(angle, min, max);
}

float MyMathf::Angle180(Engine::Vector2 center, Engine::Vector2 target) {
    bool degenerate = false;
    float a = RawAngle(center, target, degenerate);
    if (degenerate) return 0.0f;
    return center.y > target.y ? -a : a;
}

float MyMathf::Angle360(Engine::Vector2 center, Engine::Vector2 target) {
    bool degenerate = false;
    float a = RawAngle(center, target, degenerate);
    if (degenerate) return 0.0f;
    // For a target straight below, the unsigned angle is 90, so this gives 270 and Angle180 gives
    // -90.
    return center.y > target.y ? 360.0f - a : a;
}

float MyMathf::DeltaAngle(float prevAngle, float curAngle) {
    float d = curAngle - prevAngle;
    if (d > 180.0f) d -= 360.0f;
    else if (d < -180.0f) d += 360.0f;
    return d;
}

float MyMathf::ShortestTurn(float a, float b) {
    float diff = b - a;
    // Floor removes whole turns of either sign: from 350 to 10, -340 becomes 20; from 10 to 350,
    // 340 stays and the next line makes it -20.
    float r = std::clamp(diff - std::floor(diff / 360.0f) * 360.0f, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

} // namespace Game
