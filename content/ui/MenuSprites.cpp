/*
 * Paints the menu's pictures pixel by pixel into one 1024x512 texture and registers them as an
 * atlas. RegisterMenuSprites calls Sheet::Add for the scenes, then the bodies, then the coin; Add
 * finds free space, asks a pixel function for colours and records the region as a named sprite.
 * The pixel functions keep no state, and their second coordinate grows upwards in the picture. The
 * texture is applied once, after the last sprite.
 */
#include "content/ui/MenuSprites.h"

#include <cmath>
#include <functional>

#include "engine/render/Texture.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Sprite.h"

namespace Content {

using namespace Engine;

namespace {
// A stable hue per name, so every scene has its own sky.
float Hue(const std::string& s) {
    // Unsigned overflow wraps by definition, so a name gives the same hue on every run.
    unsigned h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return float(h % 360) / 360.0f;
}

Color FromHsv(float h, float s, float v) {
    // Takes h from 0 to 1. For h = 0 these come to 2, 0 and -2, which c clamps to 1, 0 and 0, a
    // pure red. c then mixes in white as s falls and scales by v.
    float r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
    auto c = [&](float x) { return ((std::fmin(std::fmax(x, 0.0f), 1.0f) - 1) * s + 1) * v; };
    return Color(c(r), c(g), c(b), 1);
}

struct Sheet {
    std::shared_ptr<Texture2D> tex;
    UI::SpriteAtlasPtr atlas;
    int x = 1, y = 1, rowH = 0;
    void Add(const std::string& name, int w, int h, const std::function<Color(int, int)>& pixel) {
        // Starts a new row when the sprite would not fit: 200-wide scenes go to x = 1, 203, 405,
        // 607 and 809, and the sixth to x = 1, y = 115.
        if (x + w + 1 > tex->width()) x = 1, y += rowH + 2, rowH = 0;
        if (y + h + 1 > tex->height()) return;  // full: the sprite is left out rather than drawn over another
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) tex->SetPixel(x + i, y + j, pixel(i, j));
        auto sp = std::make_shared<UI::Sprite>();
        sp->name = name;
        sp->texture = tex;
        sp->region = Rect(float(x), float(y), float(w), float(h));
        atlas->Add(sp);
        x += w + 2;
        rowH = std::max(rowH, h);
    }
};

// A road running into hills under a sky of the scene's own colour.
Color ScenePixel(float hue, int i, int j, int W, int H) {
    float u = float(i) / W, v = float(j) / H;
    Color sky = Color::Lerp(FromHsv(hue, 0.45f, 0.95f), FromHsv(hue, 0.7f, 0.55f), v);
    float hill = 0.45f + 0.08f * std::sin(u * 9 + hue * 6) + 0.04f * std::sin(u * 23);
    if (v > hill) return sky;
    Color ground = FromHsv(std::fmod(hue + 0.3f, 1.0f), 0.5f, 0.45f - 0.2f * (hill - v));
    float half = 0.05f + (hill - v) * 0.9f;  // the road widens towards the viewer
    float d = std::fabs(u - 0.5f);
    if (d < half) {
        bool stripe = d < half * 0.06f && std::fmod((hill - v) * 30, 1.0f) < 0.5f;
        return stripe ? Color(0.95f, 0.9f, 0.6f, 1) : Color(0.22f, 0.23f, 0.26f, 1);
    }
    return ground;
}

// A car from the side, in the body's colour.
Color BodyPixel(float hue, int i, int j, int W, int H) {
    float u = float(i) / W, v = float(j) / H;
    // Measured in pixels rather than in u and v, so the wheels stay round in a 160x80 picture,
    // with a radius of 12.8.
    auto wheel = [&](float cx) { float dx = (u - cx) * W, dy = (v - 0.22f) * H; return dx * dx + dy * dy < (H * 0.16f) * (H * 0.16f); };
    if (wheel(0.25f) || wheel(0.75f)) return Color(0.08f, 0.08f, 0.1f, 1);
    bool lower = v > 0.2f && v < 0.5f && u > 0.05f && u < 0.95f;
    bool cabin = v >= 0.5f && v < 0.78f && u > 0.28f + (v - 0.5f) * 0.5f && u < 0.78f - (v - 0.5f) * 0.6f;
    if (cabin) return (u > 0.32f && u < 0.72f && v < 0.72f) ? Color(0.55f, 0.75f, 0.9f, 1) : FromHsv(hue, 0.75f, 0.85f);
    if (lower) return FromHsv(hue, 0.75f, 0.85f - 0.25f * (0.5f - v));
    return Color::clear();
}

Color CoinPixel(int i, int j, int S) {
    // The half pixel centres the coin between the middle pixels: with S = 48, dx runs from -23.5
    // to 23.5.
    float dx = i - S / 2.0f + 0.5f, dy = j - S / 2.0f + 0.5f, d = std::sqrt(dx * dx + dy * dy);
    if (d > S / 2.0f - 1) return Color::clear();
    if (d > S / 2.0f - 5) return Color(0.85f, 0.6f, 0.1f, 1);
    bool mark = std::fabs(dx) < S * 0.08f && std::fabs(dy) < S * 0.25f;
    return mark ? Color(0.85f, 0.6f, 0.1f, 1) : Color(1.0f, 0.82f, 0.25f, 1);
}
} // namespace

void RegisterMenuSprites(const std::vector<std::string>& sceneNames, const std::vector<int>& bodyIds) {
    // A repeated call ends here, so scene names or body ids passed later are not added.
    if (UI::Atlases::Find("Menu")) return;
    Sheet s;
    s.tex = Texture2D::Create(1024, 512, TextureFormat::RGBA32, false);
    // Add does not paint the gaps between sprites, so they have to be clear from the start.
    s.tex->Fill(Color::clear());
    s.atlas = std::make_shared<UI::SpriteAtlas>("Menu");
    for (auto& name : sceneNames) {
        float hue = Hue(name);
        s.Add(name, 200, 112, [hue](int i, int j) { return ScenePixel(hue, i, j, 200, 112); });
    }
    for (int id : bodyIds) {
        float hue = std::fmod(0.07f + id * 0.17f, 1.0f);
        s.Add("body_" + std::to_string(id), 160, 80, [hue](int i, int j) { return BodyPixel(hue, i, j, 160, 80); });
    }
    s.Add("Coin", 48, 48, [](int i, int j) { return CoinPixel(i, j, 48); });
    s.tex->Apply();
    s.atlas->SetTexture(s.tex);
    UI::Atlases::Register(s.atlas);
}

} // namespace Content
