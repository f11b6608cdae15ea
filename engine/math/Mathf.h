/*
 * Collects stateless float and int helpers, from thin wrappers over the standard library to
 * wrapping, angle and easing functions. The angle functions build on Repeat by way of DeltaAngle,
 * and the interpolating ones on Clamp01. Trigonometric wrappers take and return radians, so degree
 * values must go through Deg2Rad or Rad2Deg. Only SmoothDamp carries state between calls, and that
 * state belongs to the caller.
 */
#pragma once
// Scalar maths helpers. Angles are in degrees wherever the name says "Angle".
#include <cmath>
#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float, as used by Approximately's floor.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Zero counts as positive, so the result is never 0.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // lo is tested first, so it wins for a low v even if the bounds are swapped. NaN fails both
    // tests and passes through.
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    // At t = 1 rounding can leave the result slightly off b when a and b differ greatly in size.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Works for falling ranges too: a = 20, b = 10, v = 15 gives 0.5. Equal ends answer 0 rather
    // than dividing by zero.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Goes down for negatives, unlike a plain cast: -1.5 gives -2. The result must fit in an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    // Halves go to the even neighbour (banker's rounding), independent of the FPU mode.
    static float Round(float f) {
        float lower = std::floor(f);
        float diff = f - lower;
        if (diff > 0.5f) return lower + 1.0f;
        if (diff < 0.5f) return lower;
        // Only an exact half gets here: 2.5 gives 2, 3.5 gives 4, and -2.5 has lower = -3, which
        // is odd, so it gives -2.
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

    // Relative tolerance, so large values compare sensibly too.
    static bool Approximately(float a, float b) {
        // At 1000000 the tolerance is about 1, at 1 it is about 0.000001. The Epsilon floor is
        // needed because the comparison is strict: without it 0 would not match 0.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        // floor makes negatives wrap upward: -30 over 360 gives 330. length must be above zero.
        // The clamp absorbs rounding error but includes its upper end, so a tiny negative t can
        // return length itself; callers that index by the result must allow for that.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Rises to length and falls back over a period of twice length: t = 7 with length 5 gives 3.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10, Repeat(-340) gives 20. From 10 to 350 it gives 340, which the next line
        // turns into -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        // Landing on target when it is within reach prevents overshoot. A negative maxDelta moves
        // away from target instead.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        // Within reach the caller's own target is returned, so 350 towards 10 with a step of 30
        // gives 10, not 370.
        if (-maxDelta < delta && delta < maxDelta) return target;
        // The goal is current + delta, not target, so the move takes the short way: 350 towards 10
        // by 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }

    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Eases in and out with zero slope at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target; velocity carries state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // An infinite maxSpeed means the distance clamp never takes effect. Keep one velocity variable
    // per smoothed value and pass it back unchanged each frame.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }

    // Gradient noise in [0, 1]; same input, same output, on every platform.
    static float PerlinNoise(float x, float y);
};

} // namespace Engine
