#pragma once
// Base of both text labels: wraps and aligns text in the rect; with rich text on, <b>, <i>,
// <color=#rrggbb[aa]> / <color=name> and <size=N> tags style the runs, otherwise tags show as typed.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

struct TextRun {
    std::string text;
    Color color;
    float size;
    FontStyle style;
};

class TextGraphic : public Graphic {
    ROADVEX_TYPE(TextGraphic)
public:
    TextGraphic();
    ~TextGraphic() override;

    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool wrap = true;

    const std::string& text() const { return text_; }
    virtual void SetText(std::string value) { text_ = std::move(value); }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

    // The runs as styled, before wrapping; tags are gone only with rich text on.
    std::vector<TextRun> Parse() const;
    // The text with any tags removed (rich text) or as typed.
    std::string PlainText() const;
    float preferredWidth() override;
    float preferredHeight() override;
    void Populate(DrawList& list, const DrawContext& ctx) override;

protected:
    bool richText_ = false;
    std::string text_;

private:
    struct Laid;
    // Laying text out measures every word: keep the last result per use until an input changes.
    const Laid& LaidOut(int slot, float maxWidth, bool wrapLines);
    std::unique_ptr<Laid> laid_[2];
};

} // namespace Engine::UI
