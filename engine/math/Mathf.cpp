/*
 * Implements the two longer scalar helpers: a damped approach to a moving target and a repeatable
 * 2D gradient noise. The damping keeps its state in the caller's velocity. The noise hashes the
 * four corners of a grid cell through a shared table built on first use, then blends their
 * gradients with a smooth curve.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace Engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A zero, negative or NaN step leaves velocity untouched and keeps the division by deltaTime
    // below valid.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Cheap, accurate stand-in for exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance still to cover is what limits speed. Going from 0 to 10 with maxSpeed
    // 10 and smoothTime 0.5, change is held at -5 and the working target becomes 5.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

namespace {

// Permutation built once from a fixed seed so the noise field never changes between runs.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x2545F491u;
        // Shuffles by swapping each entry with one at or below it, so every value from 0 to 255
        // appears once. Changing the seed, constants or loop order changes all noise.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat quickly, so they are dropped before the
            // modulo.
            int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        // Two copies end to end let lookups such as p[xi + 1] + yi + 1, at most 511, skip a second
        // wrap.
        std::array<uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

// Slope and curvature are zero at 0 and 1, which hides the seams between cells.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(uint8_t hash, float x, float y) {
    // Eight directions: the axes and the diagonals.
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    // Masking wraps negative cells correctly (-1 becomes 255) and makes the field repeat every 256
    // units on each axis.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    // The first letter picks the left or right column, the second the lower or upper row.
    // Neighbouring cells hash a shared corner alike, so the field is continuous.
    uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    // Each gradient takes the offset from its own corner, hence the -1 terms. At whole coordinates
    // every contributing offset is zero, so the result is exactly 0.5.
    float bottom = LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    float top = LerpUnclamped(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    // Raw range is [-1, 1] for these gradients.
    return Clamp01(LerpUnclamped(bottom, top, v) * 0.5f + 0.5f);
}

} // namespace Engine
