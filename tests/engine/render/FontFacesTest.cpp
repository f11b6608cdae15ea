#include <gtest/gtest.h>

#include "engine/render/Font.h"

using namespace Engine;

// Bold and oblique text draw in their own faces of the family, not the regular one.
TEST(FontFaces, BoldAndObliqueAreTheirOwnFaces) {
    auto regular = Font::Face(0, 32), bold = Font::Face(1, 32), oblique = Font::Face(2, 32), both = Font::Face(3, 32);
    ASSERT_TRUE(regular && bold && oblique && both);
    EXPECT_EQ(Font::Default(32), regular);
    EXPECT_NE(bold, regular);
    EXPECT_NE(oblique, regular);
    EXPECT_GT(bold->MeasureWidth("Roadvex"), regular->MeasureWidth("Roadvex"));
    EXPECT_NE(oblique->atlas(), regular->atlas());
    EXPECT_EQ(Font::Face(7, 32), regular) << "an unknown style is the regular face";
}
