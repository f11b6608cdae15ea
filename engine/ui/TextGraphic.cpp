/*
 * Turns text into styled runs, breaks them into lines and emits draw commands. Parse makes the
 * runs, Layout cuts them into word, space and newline pieces and packs these into lines, and
 * LaidOut caches the result: slot 0 for drawing at the rect's width, slot 1 for the unwrapped
 * preferred size. Measuring is done in unscaled units, and Populate applies the canvas scale at
 * the end.
 */
#include "engine/ui/TextGraphic.h"

#include <cstdlib>

#include "engine/ui/FontMetrics.h"

namespace Engine::UI {

namespace {

bool NamedColor(std::string_view v, Color& out) {
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()}, {"green", Color::green()},
        {"blue", Color::blue()}, {"yellow", Color::yellow()}, {"cyan", Color::cyan()}, {"grey", Color::grey()},
        {"gray", Color::gray()}, {"orange", {1, 0.65f, 0, 1}},
    };
    for (auto& [n, c] : names)
        if (v == n) { out = c; return true; }
    return false;
}

FontStyle Combine(bool bold, bool italic) {
    return bold && italic ? FontStyle::BoldItalic : bold ? FontStyle::Bold : italic ? FontStyle::Italic : FontStyle::Normal;
}

} // namespace

std::vector<TextRun> TextGraphic::Parse() const {
    std::vector<TextRun> runs;
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic;
    // Counting depth keeps text bold until the outermost tag closes; a stray closing tag is
    // ignored.
    int boldDepth = 0, italicDepth = 0;
    // The label's own colour and size sit at the bottom of these stacks and are never popped, so
    // back() is valid.
    std::vector<Color> colors{color};
    std::vector<float> sizes{fontSize};
    std::string cur;
    // Has to run before a style changes, so that the text gathered so far keeps the old style.
    auto flush = [&] {
        if (cur.empty()) return;
        runs.push_back({cur, colors.back(), sizes.back(), Combine(bold || boldDepth > 0, italic || italicDepth > 0)});
        cur.clear();
    };
    const std::string& s = text_;
    for (size_t i = 0; i < s.size();) {
        if (richText_ && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(s.data() + i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag == "b") { flush(); ++boldDepth; }
                else if (tag == "/b") { flush(); if (boldDepth) --boldDepth; }
                else if (tag == "i") { flush(); ++italicDepth; }
                else if (tag == "/i") { flush(); if (italicDepth) --italicDepth; }
                else if (tag.rfind("color=", 0) == 0 && (TryParseHexColor(tag.substr(6), c) || NamedColor(tag.substr(6), c))) { flush(); colors.push_back(c); }
                else if (tag == "/color") { flush(); if (colors.size() > 1) colors.pop_back(); }
                else if (tag.rfind("size=", 0) == 0) {
                    std::string num(tag.substr(5));
                    char* end = nullptr;
                    float v = std::strtof(num.c_str(), &end);
                    // The number must use up the whole value, so "12px" is refused; an empty one
                    // reads as 0 and fails v > 0.
                    if (end && *end == 0 && v > 0 && v < 1000) { flush(); sizes.push_back(v); }
                    else known = false;
                }
                else if (tag == "/size") { flush(); if (sizes.size() > 1) sizes.pop_back(); }
                else known = false;
                // An unknown tag falls through and just its '<' is copied, so the scan resumes
                // right behind it: in "<<b>" the first bracket shows and the tag still works.
                if (known) { i = close + 1; continue; }
            }
        }
        cur += s[i++];
    }
    flush();
    return runs;
}

std::string TextGraphic::PlainText() const {
    std::string out;
    for (auto& r : Parse()) out += r.text;
    return out;
}

namespace {
// Widths are unscaled. The run pointer needs the runs vector to stay unchanged while the piece is
// in use.
struct Piece { std::string text; const TextRun* run; float width; bool space; bool newline; };
struct Line { std::vector<Piece> pieces; float width = 0; float height = 0; };

std::vector<Line> Layout(const std::vector<TextRun>& runs, float maxWidth, bool wrap) {
    const auto& m = FontMetrics::Current();
    std::vector<Piece> pieces;
    for (auto& r : runs) {
        std::string word;
        // Ends the word in progress before adding the separator, which keeps the pieces in text
        // order.
        auto push = [&](bool space, bool nl) {
            if (!word.empty()) { pieces.push_back({word, &r, m.Measure(word, r.size, r.style), false, false}); word.clear(); }
            if (space) pieces.push_back({" ", &r, m.Measure(" ", r.size, r.style), true, false});
            if (nl) pieces.push_back({"", &r, 0, false, true});
        };
        // Going byte by byte is fine for UTF-8, as no multi-byte character contains a space or
        // newline byte.
        for (char ch : r.text) {
            if (ch == ' ') push(true, false);
            else if (ch == '\n') push(false, true);
            else word += ch;
        }
        // A word also ends with its run, so a line may break where the style changes inside a
        // word.
        push(false, false);
    }
    std::vector<Line> lines(1);
    // Used for a line that got no pieces, such as the one after a trailing newline.
    float fallbackHeight = runs.empty() ? 0 : m.LineHeight(runs.front().size);
    for (auto& p : pieces) {
        Line& l = lines.back();
        if (p.newline) { if (l.height == 0) l.height = m.LineHeight(p.run->size); lines.emplace_back(); continue; }
        // With a limit of 40, a word of 20 and a space of 5, another word of 20 would reach 45 and
        // moves down. A word too wide for an empty line stays whole and overflows; the small
        // margin absorbs rounding.
        if (wrap && !p.space && l.width > 0 && l.width + p.width > maxWidth + 0.01f) {
            // Trailing spaces would push centred and right-aligned lines off their place.
            while (!l.pieces.empty() && l.pieces.back().space) { l.width -= l.pieces.back().width; l.pieces.pop_back(); }
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines, leaving l dangling.
        Line& cur = lines.back();
        if (p.space && cur.pieces.empty() && lines.size() > 1) continue;  // no leading space after a wrap
        cur.pieces.push_back(p);
        cur.width += p.width;
        cur.height = Mathf::Max(cur.height, m.LineHeight(p.run->size));
    }
    for (auto& l : lines)
        if (l.height == 0) l.height = fallbackHeight;
    return lines;
}
} // namespace

// The inputs of the last layout beside its result. A new input to Parse or Layout must join both
// the comparison and the copying in LaidOut, or stale lines are returned.
struct TextGraphic::Laid {
    std::string text;
    bool richText = false;
    float fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    Color color;
    float maxWidth = 0;
    bool wrap = false;
    unsigned metrics = 0;
    bool valid = false;
    std::vector<TextRun> runs;
    std::vector<Line> lines;  // pieces point into runs
};

// Defined here, where Laid is complete, because unique_ptr needs the full type to delete it.
TextGraphic::TextGraphic() = default;
TextGraphic::~TextGraphic() = default;

// The returned reference holds until the same slot is laid out again.
const TextGraphic::Laid& TextGraphic::LaidOut(int slot, float maxWidth, bool wrapLines) {
    auto& p = laid_[slot];
    if (!p) p = std::make_unique<Laid>();
    Laid& l = *p;
    unsigned metrics = FontMetrics::Generation();
    if (l.valid && l.text == text_ && l.richText == richText_ && l.fontSize == fontSize && l.fontStyle == fontStyle &&
        l.color.r == color.r && l.color.g == color.g && l.color.b == color.b && l.color.a == color.a &&
        l.maxWidth == maxWidth && l.wrap == wrapLines && l.metrics == metrics)
        return l;
    l.text = text_;
    l.richText = richText_;
    l.fontSize = fontSize;
    l.fontStyle = fontStyle;
    l.color = color;
    l.maxWidth = maxWidth;
    l.wrap = wrapLines;
    l.metrics = metrics;
    // The runs must be in their final place before Layout takes their addresses.
    l.runs = Parse();
    l.lines = Layout(l.runs, maxWidth, wrapLines);
    l.valid = true;
    return l;
}

float TextGraphic::preferredWidth() {
    float w = 0;
    // Both preferred sizes share this slot and the same arguments, so asking for the two costs one
    // layout.
    for (auto& l : LaidOut(1, 1e9f, false).lines) w = Mathf::Max(w, l.width);
    return w;
}

float TextGraphic::preferredHeight() {
    float h = 0;
    for (auto& l : LaidOut(1, 1e9f, false).lines) h += l.height;
    return h;
}

void TextGraphic::Populate(DrawList& list, const DrawContext& ctx) {
    if (text_.empty()) return;
    float sx = ctx.scale.x > 0 ? ctx.scale.x : 1;
    // The rect is in scaled units: 200 wide at scale 2 wraps at 100.
    const auto& lines = LaidOut(0, ctx.rect.width / sx, wrap).lines;
    float total = 0;
    for (auto& l : lines) total += l.height;
    int a = static_cast<int>(alignment);
    // Reads the anchor as three rows of three, so 5 is row 1, column 2: centred vertically and
    // aligned to the far side. The order of TextAnchor's values matters here.
    int col = a % 3, row = a / 3;
    float sy = ctx.scale.y > 0 ? ctx.scale.y : 1;
    float y = ctx.rect.y;
    // Text taller than the rect makes this negative and overflows equally at both ends.
    if (row == 1) y += (ctx.rect.height - total * sy) / 2;
    else if (row == 2) y += ctx.rect.height - total * sy;
    for (auto& l : lines) {
        float x = ctx.rect.x;
        if (col == 1) x += (ctx.rect.width - l.width * sx) / 2;
        else if (col == 2) x += ctx.rect.width - l.width * sx;
        size_t i = 0;
        while (i < l.pieces.size()) {
            const TextRun* run = l.pieces[i].run;
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.clip = ctx.clip;
            c.layer = ctx.layer;
            float w = 0;
            // Neighbouring pieces of one run share a command, with their measured widths added up.
            while (i < l.pieces.size() && l.pieces[i].run == run) { c.text += l.pieces[i].text; w += l.pieces[i].width; ++i; }
            c.rect = {x, y, w * sx, l.height * sy};
            c.fontSize = run->size * sy;
            c.style = run->style;
            c.color = run->color * tint();
            c.color.a *= ctx.alpha;
            // The position advances even when the command is dropped as transparent, so later text
            // stays in place.
            x += w * sx;
            if (c.color.a > 0 && !c.text.empty()) list.commands.push_back(std::move(c));
        }
        y += l.height * sy;
    }
}

} // namespace Engine::UI
