#pragma once
// What the UI hands to the renderer each frame: textured quads and text runs in screen pixels
// (origin top-left, y down), each with the clip rectangle it must be cut to, in draw order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine::UI {

// CPU-side RGBA8 pixels; the renderer uploads them and re-uploads when `version` changes.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    unsigned version = 0;
    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    void Set(int x, int y, Color32 c);
    Color32 Get(int x, int y) const;
};
using PixelsPtr = std::shared_ptr<Pixels>;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct DrawCommand {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    Rect rect;               // screen pixels, y down
    Rect clip;               // screen pixels, y down; the quad or text is cut to it
    Color color = Color::white();
    PixelsPtr texture;       // quads: none means plain colour
    Rect uv{0, 0, 1, 1};     // quads: normalised, v down
    std::string text;        // text: one run, one style
    float fontSize = 0;      // text: pixels
    FontStyle style = FontStyle::Normal;
    int layer = 0;           // canvas sorting order (overlay pass: 1 << 20 and up)
};

struct DrawList {
    std::vector<DrawCommand> commands;
    int screenWidth = 0, screenHeight = 0;
    void Clear() { commands.clear(); }
};

} // namespace Engine::UI
