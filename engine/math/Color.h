/*
 * Defines a float colour for arithmetic and an 8-bit colour for compact storage, with explicit
 * conversions between them. Float operations act on all four channels and do not clamp, so values
 * above 1 survive until they are packed. Packing clamps first and then rounds, while unpacking
 * divides by 255, so an 8-bit colour returns unchanged from a trip through floats. Equality is
 * tolerant for the float type and exact for the packed one.
 */
#pragma once
#include <string_view>
// Linear float colour and its packed 8-bit form. Constants are static functions.
#include <cstdint>

#include "engine/math/Vector4.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so dimming an opaque colour this way also lowers its alpha.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // The limit is on squared distance, so colours closer than about 0.00001 are equal.
    // Neighbouring 8-bit steps, 1/255 apart, stay different. Being tolerant, this equality is not
    // transitive and does not suit hashing.
    constexpr bool operator==(Color o) const { return Vector4(r - o.r, g - o.g, b - o.b, a - o.a).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Color o) const { return !(*this == o); }

    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Alpha is blended like the other channels, and t outside [0, 1] extrapolates past x or y.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // h, s, v in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Alpha is 1. Without hdr the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

constexpr Color operator*(float s, Color c) { return c * s; }

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Out-of-range channels saturate instead of wrapping.
    explicit Color32(Color c) : r(Pack(c.r)), g(Pack(c.g)), b(Pack(c.b)), a(Pack(c.a)) {}
    constexpr explicit operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;

    // The clamp must come before the cast, or 1.2 would become 306 and wrap. Halves round to even:
    // 0.5 gives 127.5, which packs as 128.
    static uint8_t Pack(float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }
};

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". Anything else answers false and leaves `out` alone.
bool TryParseHexColor(std::string_view text, Color& out);

} // namespace Engine
