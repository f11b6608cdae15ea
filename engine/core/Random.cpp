/*
 * Draws random numbers from two separate Mersenne Twister engines, so a draw from one never moves
 * the other. Each engine is a function static, seeded from the system's random device on first use
 * until InitState reseeds both. The Range overloads pick an engine and hand it to the RangeOf
 * helpers, and the shape functions all draw through the shared engine's Range. NewGuid uses
 * neither engine.
 */
#include "engine/core/Random.h"

#include <cstdio>

namespace Engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::mt19937& Random::Scenery() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
    // The xor keeps the two streams apart, since equal seeds would give equal sequences.
    Scenery().seed(seed ^ 0x5bd1e995u);
}

namespace {
int RangeOf(std::mt19937& e, int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(e);
}

float RangeOf(std::mt19937& e, float min, float max) {
    if (max < min) std::swap(min, max);
    // Inclusive of both ends, as the game expects.
    float t = std::generate_canonical<float, 24>(e) * (1.0f + 1e-7f);
    // generate_canonical stays below 1, so the factor above lets its top value reach 1, and this
    // clamp stops any overshoot.
    if (t > 1.0f) t = 1.0f;
    return min + (max - min) * t;
}
} // namespace

int Random::Range(int min, int max) { return RangeOf(Engine(), min, max); }
float Random::Range(float min, float max) { return RangeOf(Engine(), min, max); }
int Random::SceneryRange(int min, int max) { return RangeOf(Scenery(), min, max); }
float Random::SceneryRange(float min, float max) { return RangeOf(Scenery(), min, max); }

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    // Draws from the enclosing cube and rejects its corners, which keeps the density even. About
    // 52% of tries pass, so the number of engine draws varies per call.
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        // Points very near the centre are redrawn, because a vector of almost no length gives no
        // reliable direction.
        if (v.sqrMagnitude() > 1e-6f) return v.normalized();
    }
}

Quaternion Random::rotation() { return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f)); }

std::string NewGuid() {
    std::random_device rd;  // a fresh draw per GUID; not the game's seeded engine
    uint8_t b[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = rd();
        for (int k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    b[6] = (b[6] & 0x0F) | 0x40;
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
    b[8] = (b[8] & 0x3F) | 0x80;
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4], b[5],
                  b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

} // namespace Engine
