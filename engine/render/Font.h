#pragma once
// TrueType fonts through stb_truetype: glyphs baked into an atlas at one pixel size, UTF-8 text,
// measured widths. Latin (with Turkish), Greek and Cyrillic are baked; other code points draw as '?'.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Texture2D;

struct Glyph {
    Rect uv;          // atlas region, bottom-left origin
    Vector2 offset;   // from the pen position on the baseline to the glyph's top-left, pixels
    Vector2 size;     // pixels
    float advance = 0;
};

class Font {
public:
    // Null (with a logged reason) when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, float pixelHeight = 32);
    // DejaVu Sans, cached per pixel size.
    static std::shared_ptr<Font> Default(float pixelHeight = 32);
    static std::string DefaultPath();
    // The bold, oblique and bold oblique faces of the same family (0 regular, 1 bold, 2 oblique,
    // 3 both), cached per pixel size; a face that is missing falls back to the regular one.
    static std::shared_ptr<Font> Face(int style, float pixelHeight = 32);
    static std::string FacePath(int style);

    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative, below the baseline
    float lineHeight() const { return lineHeight_; }
    // Width in pixels of the widest line at `pixelSize` (0 = the baked size).
    float MeasureWidth(std::string_view utf8, float pixelSize = 0) const;
    Vector2 MeasureSize(std::string_view utf8, float pixelSize = 0) const;
    const Glyph* GetGlyph(char32_t codepoint) const;
    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

    // Decodes UTF-8; malformed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    Font() = default;
    float pixelHeight_ = 0, ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture2D> atlas_;
    friend class SpriteBatch;
};

} // namespace Engine
