/*
 * Walks the static screen state through orientation changes and an out-of-range resolution,
 * resetting it before and after because that state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/window/Screen.h"

using namespace Engine;

namespace {

TEST(ScreenTest, OrientationSwapsTheSidesOnlyWhenTheShapeChanges) {
    Screen::Reset();
    int asked = 0;
    Screen::onResolutionRequest = [&](int, int, bool) { ++asked; };
    // The 1200-wide area starting at 40 leaves 40 on either side of 1280, so a quarter turn either
    // way gives y = 40.
    Screen::SetSafeArea(Rect(40, 0, 1200, 720));
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);  // already landscape
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(asked, 0);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_FLOAT_EQ(Screen::safeArea().y, 40);  // the safe area turns with the screen
    EXPECT_EQ(asked, 1);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    Screen::SetResolution(0, -5, true);  // never below one pixel
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_TRUE(Screen::fullScreen());
    // The callback holds a reference to the local counter, so it goes before the counter does.
    Screen::onResolutionRequest = nullptr;
    Screen::Reset();
}

} // namespace
