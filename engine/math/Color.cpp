/*
 * Converts colours between RGB and hue, saturation and value, and reads hex colour text. Hue is
 * one turn mapped to [0, 1] and split into six sectors, and both conversions rely on Mathf::Repeat
 * to wrap it. The parser builds all channels as integers before it touches the caller's colour.
 */
#include "engine/math/Color.h"

namespace Engine {

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float maxC = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float minC = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Grey has no hue, and returning here also keeps the divisions by delta below from dividing by
    // zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (maxC == c.r) sector = (c.g - c.b) / delta;
    else if (maxC == c.g) sector = 2.0f + (c.b - c.r) / delta;
    else sector = 4.0f + (c.r - c.g) / delta;
    // Reds leaning to blue give a negative sector: (1, 0, 0.5) gives -0.5, which wraps to hue
    // 0.9167.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    // Repeat can round a tiny negative hue up to exactly 1, which is the same red as 0.
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // If Repeat returns 1, sector is 6; the clamp keeps i at 5 with f = 1, so q equals p and the
    // result is still the red of hue 0.
    int i = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
    float f = sector - static_cast<float>(i);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    Color c;
    // Each case is one sixth of the wheel. Hue 0.5 with s = v = 1 gives sector 3, f = 0, p = 0, q
    // = 1, so the colour is (0, 1, 1).
    switch (i) {
        case 0: c = {v, t, p}; break;
        case 1: c = {q, v, p}; break;
        case 2: c = {p, v, t}; break;
        case 3: c = {p, q, v}; break;
        case 4: c = {t, p, v}; break;
        default: c = {v, p, q}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

bool TryParseHexColor(std::string_view v, Color& out) {
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    // Alpha starts at 255, so text without alpha digits is opaque.
    int ch[4] = {0, 0, 0, 255};
    bool shortForm = v.size() == 3 || v.size() == 4;
    if (!shortForm && v.size() != 6 && v.size() != 8) return false;
    int count = shortForm ? static_cast<int>(v.size()) : static_cast<int>(v.size()) / 2;
    for (int i = 0; i < count; ++i) {
        // The short form reads the same digit twice: "#F80" becomes 255, 136, 0.
        int hi = digit(v[shortForm ? i : 2 * i]);
        int lo = digit(v[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = hi * 16 + lo;
    }
    out = Color(ch[0] / 255.0f, ch[1] / 255.0f, ch[2] / 255.0f, ch[3] / 255.0f);
    return true;
}

} // namespace Engine
