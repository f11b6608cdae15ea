#include "engine/math/Color.h"

namespace Engine {

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float maxC = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float minC = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (maxC == c.r) sector = (c.g - c.b) / delta;
    else if (maxC == c.g) sector = 2.0f + (c.b - c.r) / delta;
    else sector = 4.0f + (c.r - c.g) / delta;
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    int i = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
    float f = sector - static_cast<float>(i);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    Color c;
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

} // namespace Engine
