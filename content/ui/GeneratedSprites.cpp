/*
 * Draws the UI shapes, country flags and player pictures in code and publishes them as sprites.
 * Shapes are tests of a point, Coverage turns them into soft-edged alpha, and Packer writes the
 * pixels into a texture and adds a sprite to its atlas. RegisterAll builds the three atlases once,
 * keeps them in static slots and registers their sprites under addresses. Until it has run the
 * slots are empty and the getters return null. Flags come from the JSON table UI/Flags, through a
 * painter made for each entry.
 */
#include "content/ui/GeneratedSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlases.h"

namespace Content {

using namespace Engine;
using Engine::UI::Sprite;
using Engine::UI::SpriteAtlas;

namespace {

// Coverage of a shape over a pixel, from 4x4 samples, for smooth edges.
using Shape = std::function<bool(float x, float y)>;

// The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel in both directions. A pixel with 8
// of its 16 samples inside gives 0.5.
float Coverage(const Shape& inside, int px, int py) {
    int n = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) n += inside(px + (i + 0.5f) / 4, py + (j + 0.5f) / 4) ? 1 : 0;
    return n / 16.0f;
}

// Moves the point to the nearest spot of the rectangle shrunk by r and checks the distance to it.
// For 48 by 48 with r 14, the point (2, 2) goes to (14, 14): 144 + 144 = 288 is over 196, so it is
// outside. The point (2, 24) is only 12 away and inside. r must not exceed half of either side.
bool InRoundedRect(float x, float y, float w, float h, float r) {
    float cx = std::fmax(r, std::fmin(w - r, x)), cy = std::fmax(r, std::fmin(h - r, y));
    float dx = x - cx, dy = y - cy;
    return x >= 0 && y >= 0 && x <= w && y <= h && dx * dx + dy * dy <= r * r;
}

// Distance from a point to a segment, used to draw thick lines with round ends. The two ends must
// differ, as the squared length is the divisor.
float SegDist(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
    // t is the place of the nearest point along the segment. Without the clamp the line would run
    // on past both ends.
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    float dx = px - (ax + vx * t), dy = py - (ay + vy * t);
    return std::sqrt(dx * dx + dy * dy);
}

bool InStar(float x, float y, float cx, float cy, float r) {
    // Five points: inside when the angle-wrapped radius is below the star's outline.
    float dx = x - cx, dy = y - cy;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > r) return false;
    // With dx given first, the angle is measured from the +y axis, so one point of the star lies
    // on that axis.
    float a = std::atan2(dx, dy);
    float seg = 2 * 3.14159265f / 5;
    // Folds the angle to its offset from the nearest point of the star, between -36 and 36
    // degrees. At 100 degrees: 136 mod 72 is 64, less 36 is 28, and the point at 72 is indeed 28
    // away. The absolute value works because the star is symmetric about the y axis.
    float m = std::fmod(std::fabs(a) + seg / 2, seg) - seg / 2;
    float inner = r * 0.382f;
    // The outline falls from r at a point (m = 0) to the inner radius halfway between two points.
    float limit = inner + (r - inner) * (1 - std::fabs(m) / (seg / 2));
    return d <= limit * 0.95f + inner * 0.05f;
}

// A broken colour in the flag table shows as magenta rather than stopping the game.
Color Hex(const std::string& s) {
    // The parse result isn't looked at: the fallback rests on c keeping this colour when the parse
    // fails.
    Color c = Color::magenta();
    TryParseHexColor(s, c);
    return c;
}

// Places sprites in rows from left to right. Texture and atlas must be set before the first Add.
// The height isn't checked, so the caller must size the texture for all it adds.
struct Packer {
    std::shared_ptr<Texture2D> tex;
    std::shared_ptr<SpriteAtlas> atlas;
    // Starting at 1 and stepping by 2 more than the sprite's size keeps clear pixels around it, so
    // filtered sampling at an edge doesn't pick up a neighbour.
    int x = 1, y = 1, rowH = 0;
    void Add(const std::string& name, int w, int h, const std::function<Color(int, int)>& pixel, Vector4 border = {0, 0, 0, 0}) {
        // Starts a new row below the tallest sprite of this one. In the UI atlas, Circle comes at
        // x = 199: 199 + 64 + 1 is over 256, so it goes to x = 1, y = 1 + 48 + 2 = 51.
        if (x + w + 1 > tex->width()) { x = 1; y += rowH + 2; rowH = 0; }
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) tex->SetPixel(x + i, y + j, pixel(i, j));
        auto sp = std::make_shared<Sprite>();
        sp->name = name;
        sp->texture = tex;
        sp->region = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        sp->border = border;
        atlas->Add(sp);
        x += w + 2;
        if (h > rowH) rowH = h;
    }
};

// Shapes are white with the coverage in alpha, so a tint alone gives them their colour.
Color White(float a) { return Color(1, 1, 1, a); }

// Draws the shapes in a 256 by 256 texture. Sprites meant to stretch have a border at least as
// wide as their corner radius, such as 16 for a radius of 14, so the curves stay out of the
// stretched middle.
std::shared_ptr<SpriteAtlas> BuildUI() {
    Packer p;
    p.tex = Texture2D::Create(256, 256, TextureFormat::RGBA32, false);
    p.tex->Fill(Color::clear());
    p.atlas = std::make_shared<SpriteAtlas>("UI");
    p.Add("White", 4, 4, [](int, int) { return Color::white(); });
    p.Add("Rounded", 48, 48, [](int i, int j) { return White(Coverage([](float x, float y) { return InRoundedRect(x, y, 48, 48, 14); }, i, j)); }, {16, 16, 16, 16});
    p.Add("RoundedSmall", 24, 24, [](int i, int j) { return White(Coverage([](float x, float y) { return InRoundedRect(x, y, 24, 24, 6); }, i, j)); }, {8, 8, 8, 8});
    p.Add("Pill", 64, 32, [](int i, int j) { return White(Coverage([](float x, float y) { return InRoundedRect(x, y, 64, 32, 16); }, i, j)); }, {16, 16, 16, 16});
    p.Add("Outline", 48, 48, [](int i, int j) {
        // A rounded rectangle minus a smaller one set in by 3. The inner radius is 11, that is 14
        // - 3, which keeps the line equally thick round the corners.
        return White(Coverage([](float x, float y) { return InRoundedRect(x, y, 48, 48, 14) && !InRoundedRect(x - 3, y - 3, 42, 42, 11); }, i, j));
    }, {16, 16, 16, 16});
    p.Add("Circle", 64, 64, [](int i, int j) {
        // Radius 31 and not 32 leaves a pixel at the edge for the smoothing.
        return White(Coverage([](float x, float y) { float dx = x - 32, dy = y - 32; return dx * dx + dy * dy <= 31 * 31; }, i, j));
    });
    p.Add("Ring", 64, 64, [](int i, int j) {
        return White(Coverage([](float x, float y) { float dx = x - 32, dy = y - 32, d = dx * dx + dy * dy; return d <= 31 * 31 && d >= 25 * 25; }, i, j));
    });
    p.Add("Check", 48, 48, [](int i, int j) {
        // Two strokes that meet at (20, 13), each 9 thick. Rows run up, so the low y is the bottom
        // of the tick.
        return White(Coverage([](float x, float y) { return SegDist(x, y, 9, 25, 20, 13) < 4.5f || SegDist(x, y, 20, 13, 40, 37) < 4.5f; }, i, j));
    });
    p.Add("ArrowDown", 32, 32, [](int i, int j) {
        // The half width grows from 0 at y = 9 to 11.9 at y = 23, so the tip is at the bottom.
        // ArrowUp mirrors this with 23 - y.
        return White(Coverage([](float x, float y) { return y >= 9 && y <= 23 && std::fabs(x - 16) <= (y - 9) * 0.85f; }, i, j));
    });
    p.Add("ArrowUp", 32, 32, [](int i, int j) {
        return White(Coverage([](float x, float y) { return y >= 9 && y <= 23 && std::fabs(x - 16) <= (23 - y) * 0.85f; }, i, j));
    });
    p.Add("Star", 48, 48, [](int i, int j) { return White(Coverage([](float x, float y) { return InStar(x, y, 24, 23, 22); }, i, j)); });
    // Alpha rises from 0 in the bottom row to 1 in the top row.
    p.Add("Shade", 8, 64, [](int, int j) { return White(j / 63.0f); }, {0, 8, 0, 8});
    // Comes after the last Add, so that all pixels written above are included.
    p.tex->Apply();
    p.atlas->SetTexture(p.tex);
    return p.atlas;
}

// Reads the entry once and returns a function that gives the colour of a pixel. The function holds
// copies of what it needs and doesn't depend on the JSON afterwards. A member of the wrong type,
// such as a number for "pattern", throws here.
std::function<Color(int, int)> FlagPainter(const Json& spec, int W, int H) {
    std::string pattern = spec.value("pattern", "h");
    std::vector<Color> colors;
    if (spec.contains("colors") && spec["colors"].is_array())
        for (auto& c : spec["colors"]) colors.push_back(c.is_string() ? Hex(c.get<std::string>()) : Color::magenta());
    // Keeps the list from being empty, which col relies on: size() - 1 would wrap round at zero.
    if (colors.empty()) colors.push_back(Color::gray());
    std::vector<float> weights(colors.size(), 1.0f);
    // Weights count only if there is one for each colour; otherwise the bands stay equal.
    if (spec.contains("weights") && spec["weights"].is_array() && spec["weights"].size() == colors.size())
        for (size_t i = 0; i < colors.size(); ++i) weights[i] = spec["weights"][i].is_number() ? spec["weights"][i].get<float>() : 1.0f;
    float total = 0;
    for (float w : weights) total += w;
    // An index past the end gives the last colour, so a pattern may ask for colour 2 of a
    // two-colour flag.
    auto col = [colors](size_t i) { return colors[std::min(i, colors.size() - 1)]; };
    // Finds the band for a position u from 0 to 1. Weights 1, 2, 1 end at 0.25, 0.75 and 1, so u =
    // 0.3 gives colour 1. The return after the loop covers a sum that rounding leaves just under
    // u.
    auto band = [weights, total, col](float u) {
        float acc = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            acc += weights[i] / total;
            if (u < acc) return col(i);
        }
        return col(weights.size() - 1);
    };
    float offset = spec.value("offset", 0.0f);
    bool centre = spec.value("centre", false);
    float w = static_cast<float>(W), h = static_cast<float>(H);
    // Rows of the texture run up; flags are described from the top.
    return [=](int i, int j) -> Color {
        float x = i + 0.5f, y = h - (j + 0.5f);
        if (pattern == "v") return band(x / w);
        if (pattern == "h") return band(y / h);
        if (pattern == "nordic") {
            float cx = w * 0.36f, t = h * 0.2f, ti = h * 0.09f;
            bool outer = std::fabs(x - cx) < t / 2 || std::fabs(y - h / 2) < t / 2;
            // The narrow inner cross is drawn only if the entry has a third colour; otherwise
            // clamping in col would paint it in the second.
            bool inner = colors.size() > 2 && (std::fabs(x - cx) < ti / 2 || std::fabs(y - h / 2) < ti / 2);
            return inner ? col(2) : outer ? col(1) : col(0);
        }
        if (pattern == "plus") {
            float t = h * 0.2f, len = h * 0.6f;
            bool in = (std::fabs(x - w / 2) < t / 2 && std::fabs(y - h / 2) < len / 2) || (std::fabs(y - h / 2) < t / 2 && std::fabs(x - w / 2) < len / 2);
            return in ? col(1) : col(0);
        }
        if (pattern == "cross") {
            float d1 = std::fabs(x / w - y / h), d2 = std::fabs(x / w - (1 - y / h));
            // The order decides what lies on top: the upright cross before the diagonals, and in
            // each the narrow stripe before its wider edge.
            if (std::fabs(x - w / 2) < h * 0.1f || std::fabs(y - h / 2) < h * 0.1f) return col(2);
            if (std::fabs(x - w / 2) < h * 0.17f || std::fabs(y - h / 2) < h * 0.17f) return col(1);
            if (d1 < 0.05f || d2 < 0.05f) return col(2);
            if (d1 < 0.1f || d2 < 0.1f) return col(1);
            return col(0);
        }
        if (pattern == "canton") {
            if (x < w * 0.4f && y < h * 7 / 13.0f) return col(2);
            // Thirteen stripes, even ones in colour 0, so the top and bottom stripes match. The
            // corner field is tested first and is seven stripes high.
            return (static_cast<int>(y / (h / 13)) % 2 == 0) ? col(0) : col(1);
        }
        if (pattern == "disc") {
            float dx = x - w * (0.5f + offset), dy = y - h / 2;
            return dx * dx + dy * dy < (h * 0.3f) * (h * 0.3f) ? col(1) : col(0);
        }
        if (pattern == "crescent") {
            float r1 = h * 0.25f, r2 = h * 0.2f;
            float ax = x - w * 0.38f, ay = y - h / 2, bx = x - w * 0.42f;
            // A disc minus a smaller one shifted to the right. At 48 by 32 the radii are 8 and 6.4
            // and the centres 18.24 and 20.16.
            bool moon = ax * ax + ay * ay < r1 * r1 && !(bx * bx + ay * ay < r2 * r2);
            return (moon || InStar(x, y, w * 0.58f, h / 2, h * 0.13f)) ? col(1) : col(0);
        }
        if (pattern == "star") {
            float cx = centre ? w / 2 : w * 0.17f, cy = centre ? h / 2 : h * 0.27f, r = centre ? h * 0.3f : h * 0.17f;
            return InStar(x, y, cx, cy, r) ? col(1) : col(0);
        }
        if (pattern == "diamond") {
            float dx = std::fabs(x - w / 2) / (w * 0.42f), dy = std::fabs(y - h / 2) / (h * 0.4f);
            float cx = x - w / 2, cy = y - h / 2;
            // The disc is tested before the diamond it lies on.
            if (cx * cx + cy * cy < (h * 0.2f) * (h * 0.2f)) return col(2);
            return dx + dy < 1 ? col(1) : col(0);
        }
        if (pattern == "globe") {
            float cx = x - w / 2, cy = y - h / 2, d = std::sqrt(cx * cx + cy * cy), r = h * 0.32f;
            // Line widths here are in pixels and not fractions of the flag, so they need another
            // look if the sprite size changes.
            bool ring = std::fabs(d - r) < 1.2f;
            bool lines = d < r && (std::fabs(cx) < 0.7f || std::fabs(cy) < 0.7f || std::fabs(std::sqrt(cx * cx * 4 + cy * cy) - r) < 1.0f);
            return (ring || lines) ? col(1) : col(0);
        }
        // An unknown pattern name ends here and gives a flag of one colour.
        return col(0);
    };
}

// Alpha-2 code -> the alpha-3 sprite, from the flag table's "alpha2" members. The account
// service names countries by alpha-2; the atlas keeps one sprite per flag so pickers list each once.
std::map<std::string, std::string>& FlagAlpha2() {
    static std::map<std::string, std::string> m;
    return m;
}

std::shared_ptr<SpriteAtlas> BuildFlags() {
    auto atlas = std::make_shared<SpriteAtlas>("Flags");
    auto json = Resources::LoadJson("UI/Flags");
    const int W = 48, H = 32;
    int count = json && json->is_object() ? static_cast<int>(json->size()) : 0;
    Packer p;
    // Rounds up: 33 entries give (33 + 15) / 16 = 3 rows. At least one row is made, so the
    // fallback flag has room even if the table didn't load.
    int cols = 16, rows = std::max(1, (count + cols - 1) / cols);
    p.tex = Texture2D::Create(cols * (W + 2) + 2, rows * (H + 2) + 2, TextureFormat::RGBA32, false);
    p.tex->Fill(Color::clear());
    p.atlas = atlas;
    if (json && json->is_object()) {
        // "000" and "_Default" first, then the countries in the file's (sorted) key order.
        for (const char* special : {"000", "_Default"})
            if (json->contains(special) && (*json)[special].is_object()) p.Add(special, W, H, FlagPainter((*json)[special], W, H));
        for (auto& [code, spec] : json->items()) {
            if (code == "000" || code == "_Default") continue;
            if (!spec.is_object()) {
                Debug::LogWarning("Flags: entry '" + code + "' is not an object; skipped");
                continue;
            }
            try {
                // The painter is made before Add starts, so an entry that throws there leaves no
                // sprite and doesn't move the packer.
                p.Add(code, W, H, FlagPainter(spec, W, H));
            } catch (const std::exception& ex) {
                Debug::LogWarning("Flags: entry '" + code + "' is malformed (" + ex.what() + "); skipped");
                continue;
            }
            // The code is optional: the sprite is already in the atlas and answers to its own key.
            if (!spec.contains("alpha2")) continue;
            std::string a2 = spec["alpha2"].is_string() ? spec["alpha2"].get<std::string>() : std::string();
            bool ok = a2.size() == 2 && std::all_of(a2.begin(), a2.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            // The first entry with a code keeps it; a later one with the same code is reported and
            // doesn't replace it.
            if (!ok || FlagAlpha2().count(a2))
                Debug::LogWarning("Flags: entry '" + code + "' has a bad or repeated alpha-2 code; it answers to its alpha-3 code only");
            else
                FlagAlpha2()[a2] = code;
        }
    }
    // Flag falls back on this sprite for unknown codes, so it is made here if the table has none.
    if (!atlas->HasSprite("_Default")) p.Add("_Default", W, H, [](int, int) { return Color(0.4f, 0.45f, 0.5f, 1); });
    p.tex->Apply();
    atlas->SetTexture(p.tex);
    return atlas;
}

// Six player pictures: a head and shoulders on a coloured ground, each its own palette.
std::shared_ptr<SpriteAtlas> BuildAvatars() {
    struct Look {
        Color ground, skin, shirt;
    } looks[] = {
        {Color(0.20f, 0.45f, 0.80f, 1), Color(0.96f, 0.80f, 0.66f, 1), Color(0.98f, 0.49f, 0.13f, 1)},
        {Color(0.85f, 0.30f, 0.30f, 1), Color(0.78f, 0.57f, 0.42f, 1), Color(0.15f, 0.17f, 0.21f, 1)},
        {Color(0.25f, 0.65f, 0.45f, 1), Color(0.55f, 0.38f, 0.26f, 1), Color(0.94f, 0.94f, 0.96f, 1)},
        {Color(0.55f, 0.35f, 0.75f, 1), Color(0.99f, 0.87f, 0.76f, 1), Color(0.22f, 0.74f, 0.44f, 1)},
        {Color(0.35f, 0.37f, 0.40f, 1), Color(0.70f, 0.70f, 0.72f, 1), Color(0.45f, 0.47f, 0.50f, 1)},
        {Color(0.10f, 0.10f, 0.12f, 1), Color(0.90f, 0.20f, 0.20f, 1), Color(0.20f, 0.20f, 0.22f, 1)},
    };
    const int S = 96;
    Packer p;
    // Room for three pictures in a row and two rows, with the packer's spacing. The fourth picture
    // no longer fits the width and starts the second row.
    p.tex = Texture2D::Create(3 * (S + 2) + 2, 2 * (S + 2) + 2, TextureFormat::RGBA32, false);
    p.tex->Fill(Color::clear());
    p.atlas = std::make_shared<SpriteAtlas>("Avatars");
    for (int n = 0; n < 6; ++n) {
        Look l = looks[n];
        p.Add("Avatar" + std::to_string(n), S, S, [l, S](int x, int y) {
            auto circle = [](float px, float py, float cx, float cy, float r) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; };
            float head = Coverage([&](float px, float py) { return circle(px, py, S * 0.5f, S * 0.58f, S * 0.2f); }, x, y);
            // The shoulders are the top of a circle centred just below the picture, at y = -1.92
            // with a radius of 34.56.
            float body = Coverage([&](float px, float py) { return circle(px, py, S * 0.5f, -S * 0.02f, S * 0.36f); }, x, y);
            Color c = l.ground;
            // Coverage is the blend factor, which softens the edges. Shirt goes on before skin, so
            // the head would lie over the shoulders.
            c = Color::Lerp(c, l.shirt, body);
            return Color::Lerp(c, l.skin, head);
        });
    }
    p.tex->Apply();
    p.atlas->SetTexture(p.tex);
    return p.atlas;
}

std::shared_ptr<SpriteAtlas>& UIAtlasSlot() {
    static std::shared_ptr<SpriteAtlas> a;
    return a;
}
std::shared_ptr<SpriteAtlas>& FlagSlot() {
    static std::shared_ptr<SpriteAtlas> a;
    return a;
}
std::shared_ptr<SpriteAtlas>& AvatarSlot() {
    static std::shared_ptr<SpriteAtlas> a;
    return a;
}

} // namespace

// The atlases are built on the first call only, as the slots then stay filled. The registration
// below runs on each call.
void GeneratedSprites::RegisterAll() {
    if (!UIAtlasSlot()) UIAtlasSlot() = BuildUI();
    if (!FlagSlot()) FlagSlot() = BuildFlags();
    if (!AvatarSlot()) AvatarSlot() = BuildAvatars();
    for (auto& atlas : {UIAtlasSlot(), FlagSlot(), AvatarSlot()}) {
        UI::Atlases::Register(atlas);
        // Gives addresses such as "UI/Rounded", "Flags/_Default" or "Avatars/Avatar0", the form
        // the avatar catalogue refers to.
        for (auto& s : atlas->sprites()) Assets::Addressables::AddEntry({atlas->name() + "/" + s->name, "Sprite", atlas->name() + "/" + s->name});
    }
    // Flags also answer to their bare code, the key the icon manager asks for.
    for (auto& s : FlagSlot()->sprites()) Assets::Addressables::AddEntry({s->name, "Sprite", "Flags/" + s->name});
    // A two-letter code gets no sprite of its own; its entry leads to the sprite of the
    // three-letter code.
    for (auto& [alpha2, alpha3] : FlagAlpha2()) Assets::Addressables::AddEntry({alpha2, "Sprite", "Flags/" + alpha3});
}

UI::SpriteAtlasPtr GeneratedSprites::UIAtlas() { return UIAtlasSlot(); }
UI::SpriteAtlasPtr GeneratedSprites::FlagAtlas() { return FlagSlot(); }

// Looks among sprite names only, so two-letter codes aren't known here; they exist just as
// Addressables entries. An unknown code gives the default flag, and null comes back if the atlas
// isn't built yet.
UI::SpritePtr GeneratedSprites::Flag(const std::string& code) {
    if (!FlagSlot()) return nullptr;
    if (auto s = FlagSlot()->GetSprite(code)) return s;
    return FlagSlot()->GetSprite("_Default");
}

// Searches the UI atlas alone, by bare name such as "Pill" without the "UI/" prefix.
UI::SpritePtr GeneratedSprites::Get(const std::string& name) { return UIAtlasSlot() ? UIAtlasSlot()->GetSprite(name) : nullptr; }

} // namespace Content
