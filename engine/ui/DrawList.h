#pragma once
// What the UI hands to the renderer each frame: textured quads and text runs in screen pixels
// (origin top-left, y down), each with the clip rectangle it must be cut to, in draw order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine { class Texture2D; }

namespace Engine::UI {

using TexturePtr = std::shared_ptr<Texture2D>;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct DrawCommand {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    Rect rect;               // screen pixels, y down
    Rect clip;               // screen pixels, y down; the quad or text is cut to it
    Color color = Color::white();
    TexturePtr texture;      // quads: none means plain colour
    Rect uv{0, 0, 1, 1};     // quads: normalised, from the texture's bottom-left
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
