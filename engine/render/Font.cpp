/*
 * Bakes a TrueType font's glyphs into a texture atlas and measures text with them. Load reads the
 * file, packs fixed code point ranges into a coverage buffer, records each glyph's metrics and uv,
 * then uploads the buffer flipped. Face caches loaded fonts by style and rounded size, and Default
 * goes through it. Measuring decodes UTF-8, looks up glyphs and scales from the baked size to the
 * requested one.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Latin with Turkish letters, Greek, Cyrillic and the punctuation the menus use.
const std::pair<int, int> kRanges[] = {{32, 95}, {160, 224}, {0x370, 144}, {0x400, 256}, {0x2010, 24}, {0x20AC, 1}, {0xFFFD, 1}};
constexpr int kAtlasSize = 1024;
} // namespace

std::string Font::DefaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::shared_ptr<Font> Font::Default(float pixelHeight) { return Face(0, pixelHeight); }

std::string Font::FacePath(int style) {
    switch (style) {
    case 1: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case 2: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    case 3: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    default: return DefaultPath();
    }
}

std::shared_ptr<Font> Font::Face(int style, float pixelHeight) {
    if (style < 0 || style > 3) style = 0;
    static std::map<std::pair<int, int>, std::shared_ptr<Font>> cache;
    static std::map<int, bool> missing;
    // Sizes that round alike share a font: 31.6 and 32.3 both use key 32.
    int key = static_cast<int>(std::lround(pixelHeight));
    if (style != 0 && missing[style]) return Face(0, pixelHeight);
    auto& slot = cache[{style, key}];
    if (!slot) {
        slot = Load(FacePath(style), static_cast<float>(key));
        if (!slot && style != 0) {
            // Marks the style for all sizes, so later calls skip the file and go straight to the
            // regular face.
            missing[style] = true;
            return Face(0, pixelHeight);
        }
    }
    return slot;
}

std::shared_ptr<Font> Font::Load(const std::string& path, float pixelHeight) {
    auto bytes = Files::ReadAll(path);
    if (!bytes) {
        Debug::LogError("Font not found: " + path);
        return nullptr;
    }
    // stb_truetype keeps a pointer into this buffer, so it must outlive info and the packing
    // below.
    std::vector<unsigned char> data = std::move(*bytes);
    stbtt_fontinfo info;
    // The length check comes first because the offset lookup reads the file's header.
    if (data.size() < 12 || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Debug::LogError("Not a TrueType font: " + path);
        return nullptr;
    }
    pixelHeight = std::clamp(pixelHeight, 4.0f, 160.0f);
    std::shared_ptr<Font> font(new Font());
    font->pixelHeight_ = pixelHeight;
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    font->ascent_ = asc * scale;
    font->descent_ = desc * scale;
    // desc is negative, so subtracting it adds the depth below the baseline.
    font->lineHeight_ = (asc - desc + gap) * scale;

    // Large glyphs need more room: above 64 pixels the atlas is 2048 on a side.
    int atlas = pixelHeight > 64 ? kAtlasSize * 2 : kAtlasSize;
    std::vector<unsigned char> coverage(static_cast<size_t>(atlas) * atlas);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, coverage.data(), atlas, atlas, 0, 1, nullptr)) {
        Debug::LogError("Font atlas failed: " + path);
        return nullptr;
    }
    stbtt_PackSetOversampling(&pc, 1, 1);
    for (auto [first, count] : kRanges) {
        std::vector<stbtt_packedchar> chars(count);
        stbtt_PackFontRange(&pc, data.data(), 0, pixelHeight, first, count, chars.data());
        for (int i = 0; i < count; ++i) {
            const auto& c = chars[i];
            if (c.x1 == 0 && c.xadvance == 0) continue;  // not in the font (or no room)
            // Without this check a missing code point would be stored with the font's placeholder
            // shape instead of falling back to '?'.
            if (!stbtt_FindGlyphIndex(&info, first + i)) continue;
            Glyph g;
            g.size = Vector2(static_cast<float>(c.x1 - c.x0), static_cast<float>(c.y1 - c.y0));
            g.offset = Vector2(c.xoff, c.yoff);
            g.advance = c.xadvance;
            // The atlas is uploaded bottom row first, so flip the packer's top-down rows.
            g.uv = Rect(static_cast<float>(c.x0) / atlas, 1.0f - static_cast<float>(c.y1) / atlas,
                        g.size.x / atlas, g.size.y / atlas);
            font->glyphs_[static_cast<char32_t>(first + i)] = g;
        }
    }
    stbtt_PackEnd(&pc);

    auto tex = Texture2D::Create(atlas, atlas, TextureFormat::Alpha8, false);
    std::vector<Color32> px(static_cast<size_t>(atlas) * atlas);
    // Rows are read from the bottom up: packer row 99 of a 1024 atlas lands in row 924, matching
    // the flipped uv.
    for (int y = 0; y < atlas; ++y)
        for (int x = 0; x < atlas; ++x)
            px[static_cast<size_t>(y) * atlas + x] = Color32(255, 255, 255, coverage[static_cast<size_t>(atlas - 1 - y) * atlas + x]);
    tex->SetPixels32(std::move(px));
    tex->wrapMode = TextureWrapMode::Clamp;
    tex->name = path;
    tex->Apply();
    font->atlas_ = tex;
    return font;
}

const Glyph* Font::GetGlyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return &it->second;
    // The '?' may be absent too, so callers must handle null.
    it = glyphs_.find(U'?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize) const { return MeasureSize(utf8, pixelSize).x; }

Vector2 Font::MeasureSize(std::string_view utf8, float pixelSize) const {
    float scale = pixelSize > 0 ? pixelSize / pixelHeight_ : 1.0f;
    float line = 0, widest = 0;
    // Starts at 1, so empty text is one line high and a trailing newline adds another.
    int lines = 1;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if (const Glyph* g = GetGlyph(cp)) line += g->advance;
    }
    widest = std::max(widest, line);
    return Vector2(widest * scale, lines * lineHeight_ * scale);
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            // A continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past Unicode's end. C0 80 decodes to 0,
        // below the two-byte minimum of 0x80, so it is replaced.
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips one byte only, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

} // namespace Engine
