/*
 * Places boxes on the 1280x720 canvas and compares their world rectangles with sums done by hand.
 * World space here is y up, so a rectangle's y is its bottom edge and yMax its top. Anchors and
 * pivots count on the next read, a canvas scaler needs a frame, and layout groups are run by an
 * explicit call.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "UIFixture.h"

using namespace Engine;
using namespace Engine::UI;

using RectTransforms = RoadvexTest::UITest;

TEST_F(RectTransforms, AnchorsPivotAndWorldCorners) {
    auto* go = Box("B", canvasGo, {0, 0}, {200, 100});
    auto* rt = go->GetComponent<RectTransform>();
    // Centred by default: corners around the screen centre (y up).
    Vector3 c[4];
    // Corner 0 is bottom left and corner 2 top right: 640 - 100 = 540 and 360 - 50 = 310, up to
    // 740 and 410.
    rt->GetWorldCorners(c);
    EXPECT_EQ(Vector2(c[0].x, c[0].y), Vector2(540, 310));
    EXPECT_EQ(Vector2(c[2].x, c[2].y), Vector2(740, 410));
    // Top-right anchor with a pivot at its own top-right corner.
    rt->SetAnchors({1, 1}, {1, 1}, {1, 1});
    rt->anchoredPosition = {-10, -20};
    // The box's top-right corner sits at (1270, 700), so its bottom left is at 1270 - 200 and 700
    // - 100.
    EXPECT_EQ(rt->WorldRect(), Rect(1070, 600, 200, 100));
    // Stretch with insets follows the parent.
    rt->Stretch(10, 20, 30, 40);
    // The insets are left, bottom, right, top: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 = 660
    // high.
    EXPECT_EQ(rt->WorldRect(), Rect(10, 20, 1240, 660));
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rt, {640, 360}, local));
    // Measured from the rectangle's centre (630, 350), though the pivot was last set to a corner.
    EXPECT_EQ(local, Vector2(10, 10));
}

TEST_F(RectTransforms, ScaleAndScalerAffectScreenRect) {
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {640, 360};
    scaler->matchWidthOrHeight = 0;
    Frames(1);
    // 1280 / 640 = 2; the height gives the same.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // The offset of 10 units becomes 20 px, so the centre is at x 660. The width is 100 * 2 * 0.5
    // = 100 px.
    auto* go = Box("B", canvasGo, {10, 0}, {100, 50});
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // The canvas is 640x360 units; the box sits 10 units right of centre and draws at half size.
    EXPECT_EQ(go->GetComponent<RectTransform>()->WorldRect(), Rect(660 - 50, 360 - 25, 100, 50));
}

TEST_F(RectTransforms, HorizontalVerticalAndGridGroups) {
    auto* row = Box("Row", canvasGo, {0, 0}, {300, 50});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding.left = 5;
    for (int i = 0; i < 3; ++i) Box("c" + std::to_string(i), row, {0, 0}, {40, 20});
    auto* col = Box("Col", canvasGo, {0, 0}, {100, 400});
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    // The group sets the width, so children made 10 wide fill the column's 100; their height of 30
    // is kept.
    v->childControlWidth = v->childForceExpandWidth = true;
    for (int i = 0; i < 2; ++i) Box("r" + std::to_string(i), col, {0, 0}, {10, 30});
    Box("skip", col, {0, 0}, {10, 30})->AddComponent<LayoutElement>()->ignoreLayout = true;
    auto* grid = Box("Grid", canvasGo, {0, 0}, {250, 250});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    for (int i = 0; i < 3; ++i) Box("g" + std::to_string(i), grid, {0, 0}, {1, 1});
    // Lays out at once, without a frame.
    UISystem::LayoutAll();
    Rect rowR = row->GetComponent<RectTransform>()->WorldRect();
    Rect c1 = row->transform()->GetChild(1)->gameObject()->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(c1.x - rowR.x, 5 + 40 + 10);
    Rect colR = col->GetComponent<RectTransform>()->WorldRect();
    Rect r1 = col->transform()->GetChild(1)->gameObject()->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(r1.width, 100);
    EXPECT_FLOAT_EQ(colR.yMax() - r1.yMax(), 30);
    Rect gridR = grid->GetComponent<RectTransform>()->WorldRect();
    Rect g2 = grid->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->WorldRect();
    // Two columns fit in 250: the third cell starts the second row.
    EXPECT_EQ(Vector2(g2.x - gridR.x, gridR.yMax() - g2.yMax()), Vector2(0, 60));
    // The cell size replaces the 1x1 the boxes were made with.
    EXPECT_EQ(Vector2(g2.width, g2.height), Vector2(100, 50));
}
