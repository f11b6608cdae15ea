/*
 * Checks how SpriteBatch groups queued quads into runs and cuts them by its clip stack, and how
 * Font decodes, measures and draws text through it. The tests read the queued runs and vertices
 * and render no frame. The batch is static and shared by the whole process, so quads or clips left
 * by one test would shift the counts of the next; whoever draws clears it before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

class SpriteBatchTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteBatch::Clear(); }
    void TearDown() override { SpriteBatch::Clear(); }
};

TEST_F(SpriteBatchTest, QuadsShareARunUntilTextureOrClipChanges) {
    auto tex = Texture2D::Solid(Color::red());
    SpriteBatch::DrawQuad(Rect(0, 0, 10, 10), tex);
    SpriteBatch::DrawQuad(Rect(10, 0, 10, 10), tex);
    SpriteBatch::DrawRect(Rect(0, 20, 5, 5), Color::blue());  // untextured: new run
    SpriteBatch::PushClip(Rect(0, 0, 50, 50));
    SpriteBatch::DrawRect(Rect(0, 30, 5, 5), Color::blue());  // same texture, now clipped: new run
    SpriteBatch::PopClip();
    // Run 0 holds the two textured quads (2 * 4 = 8 vertices), run 1 the plain one and run 2 the
    // clipped one.
    ASSERT_EQ(SpriteBatch::Runs().size(), 3u);
    EXPECT_EQ(SpriteBatch::Runs()[0].vertexCount, 8u);
    EXPECT_TRUE(SpriteBatch::Runs()[2].clipped);
    EXPECT_EQ(SpriteBatch::QuadCount(), 4u);
    // Corners run clockwise from the top-left; the top edge takes the top of the texture.
    const auto& v = SpriteBatch::Vertices();
    EXPECT_FLOAT_EQ(v[0].position.y, 0);
    EXPECT_FLOAT_EQ(v[0].uv.y, 1);
    EXPECT_FLOAT_EQ(v[2].position.x, 10);
    EXPECT_FLOAT_EQ(v[2].uv.y, 0);
}

TEST_F(SpriteBatchTest, NestedClipsIntersectAndAnEmptyClipDropsQuads) {
    SpriteBatch::PushClip(Rect(0, 0, 100, 100));
    SpriteBatch::PushClip(Rect(50, 60, 100, 100));
    // The overlap of 0..100 with 50..150 across and 60..160 down is 50..100 by 60..100, hence 50
    // wide and 40 high.
    Rect c = SpriteBatch::CurrentClip();
    EXPECT_FLOAT_EQ(c.x, 50);
    EXPECT_FLOAT_EQ(c.y, 60);
    EXPECT_FLOAT_EQ(c.width, 50);
    EXPECT_FLOAT_EQ(c.height, 40);
    SpriteBatch::PushClip(Rect(200, 200, 10, 10));  // disjoint: nothing shows
    SpriteBatch::DrawRect(Rect(0, 0, 10, 10), Color::white());
    EXPECT_EQ(SpriteBatch::QuadCount(), 0u);
    SpriteBatch::PopClip();
    SpriteBatch::PopClip();
    SpriteBatch::PopClip();
    SpriteBatch::PopClip();  // one too many is harmless
    EXPECT_FALSE(SpriteBatch::HasClip());
}

TEST(FontTest, MeasuresUtf8TextAndScalesWithSize) {
    auto font = Font::Default(32);
    ASSERT_TRUE(font) << "DejaVu Sans missing: run scripts/install-deps";
    float w = font->MeasureWidth("W");
    EXPECT_GT(w, 10);
    EXPECT_NEAR(font->MeasureWidth("WW"), 2 * w, 0.01f);
    // Size 16 is half the font's own 32, so two letters take the width one had.
    EXPECT_NEAR(font->MeasureWidth("WW", 16), w, 0.01f);
    // Turkish and Cyrillic letters are baked, not replaced.
    EXPECT_NE(font->GetGlyph(U'ş'), font->GetGlyph(U'?'));
    EXPECT_NE(font->GetGlyph(U'Ж'), font->GetGlyph(U'?'));
    // The width is that of the longest line, not the sum, and the height counts both lines.
    Vector2 two = font->MeasureSize("ab\nabcd");
    EXPECT_NEAR(two.x, font->MeasureWidth("abcd"), 0.01f);
    EXPECT_NEAR(two.y, 2 * font->lineHeight(), 0.01f);
}

TEST(FontTest, DrawTextQueuesOneQuadPerVisibleGlyphAndReturnsTheMeasuredWidth) {
    // This test has no fixture to empty the batch, and the quad count below needs it to start at
    // zero.
    SpriteBatch::Clear();
    auto font = Font::Default(20);
    ASSERT_TRUE(font);
    float drawn = SpriteBatch::DrawText(*font, "Hi there", Vector2(5, 5), Color::white());
    EXPECT_EQ(SpriteBatch::QuadCount(), 7u);  // the space has no quad
    EXPECT_NEAR(drawn, font->MeasureWidth("Hi there"), 0.01f);
    EXPECT_TRUE(SpriteBatch::Runs()[0].alphaTexture);
    SpriteBatch::Clear();
}

// A byte that can't start or finish a valid sequence gives one U+FFFD and decoding goes on at the
// next byte, so the three bytes of the surrogate give three, not one. Valid sequences give one
// code point whatever their length.
TEST(FontTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"a\xC3\xA7", U"aç"},
        {"\xC3", U"\uFFFD"},              // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xF0\x9F\x9A\x97", U"\U0001F697"},
    };
    for (const auto& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(FontTest, MissingOrBrokenFontFileIsLoggedNotFatal) {
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("Font not found"));
    // On Linux this is a plain text file, so the load gets past the missing-file check and fails
    // on the content instead.
    EXPECT_EQ(Font::Load("/etc/hostname"), nullptr);
    EXPECT_TRUE(log.Contains("Not a TrueType font"));
}

} // namespace
