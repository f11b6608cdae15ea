/*
 * Draws the UI's commands in list order and measures text for layout. Both sides pick their face
 * through DefaultFont, so the widths used for wrapping come from the font that is drawn.
 */
#include "engine/ui/SpriteBatchPresenter.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

namespace {
Font* DefaultFont(FontStyle style = FontStyle::Normal) {
    // The faces are requested once, on first use, and kept. A missing style falls back to face 0,
    // so the result is null only when that is missing too.
    static std::shared_ptr<Font> faces[4] = {Font::Face(0, 32), Font::Face(1, 32), Font::Face(2, 32), Font::Face(3, 32)};
    int i = style == FontStyle::Bold ? 1 : style == FontStyle::Italic ? 2 : style == FontStyle::BoldItalic ? 3 : 0;
    return faces[i] ? faces[i].get() : faces[0].get();
}
} // namespace

void SpriteBatchPresenter::Present(const DrawList& list) {
    for (auto& c : list.commands) {
        // Skipping before PushClip keeps pushes and pops paired.
        if (c.clip.width <= 0 || c.clip.height <= 0) continue;
        SpriteBatch::PushClip(c.clip);
        if (c.kind == DrawCommand::Kind::Quad) {
            SpriteBatch::DrawQuad(c.rect, c.texture, c.uv, c.color);
        } else if (Font* f = DefaultFont(c.style)) {
            // The run's box is one line tall; centre the font's line in it.
            float scale = c.fontSize / f->pixelHeight();
            // A line height of 40 in a face 32 high becomes 20 at size 16; in a box 24 tall the
            // text then starts 2 in.
            float lh = f->lineHeight() * scale;
            SpriteBatch::DrawText(*f, c.text, {c.rect.x, c.rect.y + (c.rect.height - lh) / 2}, c.color, c.fontSize);
        }
        SpriteBatch::PopClip();
    }
}

float TrueTypeMetrics::Measure(std::string_view utf8, float fontSize, FontStyle style) const {
    Font* f = DefaultFont(style);
    return f ? f->MeasureWidth(utf8, fontSize) : FontMetrics::Measure(utf8, fontSize, style);
}

float TrueTypeMetrics::LineHeight(float fontSize) const {
    Font* f = DefaultFont();
    return f ? f->lineHeight() * fontSize / f->pixelHeight() : FontMetrics::LineHeight(fontSize);
}

void SpriteBatchPresenter::InstallFontMetrics() {
    // Without a face the current metrics stay in place.
    if (DefaultFont()) FontMetrics::Install(std::make_shared<TrueTypeMetrics>());
}

} // namespace Engine::UI
