/*
 * Collects 2D quads into one vertex list, split into runs that share a texture, a clip and an
 * alpha-texture flag. Rectangles and text both end in AddQuad, which extends the last run or opens
 * a new one, so quads keep the order they were added in. Clips form a stack whose top applies to
 * the quads added after it. All of this is one static state that grows until Clear.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
struct State {
    std::vector<SpriteVertex> vertices;
    std::vector<SpriteBatchRun> runs;
    std::vector<Rect> clips;
};
State& S() {
    static State s;
    return s;
}
// Rectangles that do not overlap give a size of zero, never a negative one: x spans 0..10 and
// 20..30 give x0 = 20 and x1 = 10, and the result spans 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
} // namespace

void SpriteBatch::AddQuad(const Vector2 c[4], const std::shared_ptr<Texture>& texture, const Rect& uv, Color color,
                          bool alphaTexture) {
    auto& s = S();
    bool clipped = !s.clips.empty();
    Rect clip = clipped ? s.clips.back() : Rect();
    if (clipped && (clip.width <= 0 || clip.height <= 0)) return;
    // Only the last run is compared, since joining an earlier one would change the drawing order:
    // textures A, A, B, A make three runs.
    if (s.runs.empty() || s.runs.back().texture != texture || s.runs.back().clipped != clipped ||
        s.runs.back().alphaTexture != alphaTexture ||
        (clipped && !(s.runs.back().clip.x == clip.x && s.runs.back().clip.y == clip.y &&
                      s.runs.back().clip.width == clip.width && s.runs.back().clip.height == clip.height))) {
        SpriteBatchRun run;
        run.texture = texture;
        run.clipped = clipped;
        run.clip = clip;
        // Must be read before this quad's vertices are pushed, so that the run starts at its first
        // corner.
        run.firstVertex = s.vertices.size();
        run.alphaTexture = alphaTexture;
        s.runs.push_back(run);
    }
    // Corners clockwise from the top-left; the texture's v grows upwards.
    Vector2 uvs[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) s.vertices.push_back({c[i], uvs[i], color});
    s.runs.back().vertexCount += 4;
}

void SpriteBatch::DrawQuad(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv, Color color) {
    Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    AddQuad(c, texture, uv, color, false);
}

void SpriteBatch::DrawQuad(const Vector2 corners[4], const std::shared_ptr<Texture>& texture, const Rect& uv, Color color) {
    AddQuad(corners, texture, uv, color, false);
}

float SpriteBatch::DrawText(Font& font, std::string_view utf8, Vector2 topLeft, Color color, float pixelSize) {
    // A size of 0 or less keeps the font's own size; 24 with a font of pixel height 48 scales by
    // 0.5.
    float scale = pixelSize > 0 ? pixelSize / font.pixelHeight() : 1.0f;
    float penX = topLeft.x, baseline = topLeft.y + font.ascent() * scale, widest = 0;
    std::shared_ptr<Texture> atlas = font.atlas();
    for (char32_t cp : Font::DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            widest = std::max(widest, penX - topLeft.x);
            penX = topLeft.x;
            baseline += font.lineHeight() * scale;
            continue;
        }
        const Glyph* g = font.GetGlyph(cp);
        if (!g) continue;
        // A glyph without area adds no quad but still moves the pen.
        if (g->size.x > 0 && g->size.y > 0) {
            float x0 = penX + g->offset.x * scale, y0 = baseline + g->offset.y * scale;
            float x1 = x0 + g->size.x * scale, y1 = y0 + g->size.y * scale;
            Vector2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            AddQuad(c, atlas, g->uv, color, true);
        }
        penX += g->advance * scale;
    }
    // The last line has no newline after it to record its width, so it is compared here.
    return std::max(widest, penX - topLeft.x);
}

void SpriteBatch::PushClip(const Rect& rect) {
    auto& s = S();
    // Storing the intersection means a nested clip can only shrink, and AddQuad needs just the
    // top.
    s.clips.push_back(s.clips.empty() ? rect : Intersect(s.clips.back(), rect));
}

void SpriteBatch::PopClip() {
    if (!S().clips.empty()) S().clips.pop_back();
}

bool SpriteBatch::HasClip() { return !S().clips.empty(); }
// Without a clip this is a default Rect, so HasClip is what tells whether one applies.
Rect SpriteBatch::CurrentClip() { return S().clips.empty() ? Rect() : S().clips.back(); }
const std::vector<SpriteVertex>& SpriteBatch::Vertices() { return S().vertices; }
const std::vector<SpriteBatchRun>& SpriteBatch::Runs() { return S().runs; }

void SpriteBatch::Clear() {
    S().vertices.clear();
    S().runs.clear();
    // Clips still pushed go too, so an unmatched PushClip does not carry over.
    S().clips.clear();
}

} // namespace Engine
