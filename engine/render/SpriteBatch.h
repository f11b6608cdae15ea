#pragma once
// The 2D layer: textured quads in screen pixels (origin top-left, y down), batched per texture
// and clip rectangle, drawn over the 3D frame in the GUI phase. Calls made during a frame are
// drawn at its end and then dropped; the null renderer records them the same way (tests read them).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Texture;
class Font;

struct SpriteVertex {
    Vector2 position;  // pixels
    Vector2 uv;        // 0..1, v = 0 at the texture's bottom row
    Color color;
};

// One draw of consecutive quads sharing a texture and a clip rectangle.
struct SpriteBatchRun {
    std::shared_ptr<Texture> texture;  // empty: plain colour
    bool clipped = false;
    Rect clip;                          // pixels, top-left origin
    size_t firstVertex = 0;
    size_t vertexCount = 0;             // 4 per quad
    bool alphaTexture = false;          // font atlases: the texture gives coverage only
};

class SpriteBatch {
public:
    // Axis-aligned quad; `uv` is the texture region (x, y from the bottom-left, width, height).
    static void DrawQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv = Rect(0, 0, 1, 1),
                         Color color = Color::white());
    static void DrawRect(const Rect& rect, Color color) { DrawQuad(rect, nullptr, Rect(0, 0, 1, 1), color); }
    // Any four corners (clockwise from top-left), for rotated or skewed elements.
    static void DrawQuad(const Vector2 corners[4], const std::shared_ptr<Texture>& texture, const Rect& uv, Color color);
    // Text with its first line's top at `topLeft`; '\n' starts a new line. Returns the width drawn.
    static float DrawText(Font& font, std::string_view utf8, Vector2 topLeft, Color color = Color::white(),
                          float pixelSize = 0);

    // Clip rectangles nest: each push intersects with the one in force.
    static void PushClip(const Rect& rect);
    static void PopClip();
    static bool HasClip();
    static Rect CurrentClip();

    // What this frame has queued so far (the renderer and tests read it).
    static const std::vector<SpriteVertex>& Vertices();
    static const std::vector<SpriteBatchRun>& Runs();
    static size_t QuadCount() { return Vertices().size() / 4; }
    // Called by the renderer once the frame's 2D pass is drawn.
    static void Clear();

private:
    static void AddQuad(const Vector2 corners[4], const std::shared_ptr<Texture>& texture, const Rect& uv, Color color,
                        bool alphaTexture);
    friend class Font;
};

} // namespace Engine
