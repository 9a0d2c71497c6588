/*
 * Tests the main window's title and the two calculations that place the window, without creating
 * one. FitInitialGeometry corrects a saved position in twips and says how to apply it; CentreFrame
 * works in pixels and counts the title bar and borders. The table rows pair an input with its
 * exact result.
 */
#include "shell/MainWindowGeometry.h"

#include <gtest/gtest.h>

namespace {

ScreenTwips Screen(int widthPixels, int heightPixels, double twipsPerPixel = 15)
{
    return {widthPixels * twipsPerPixel, heightPixels * twipsPerPixel, twipsPerPixel, twipsPerPixel};
}

TEST(MainWindowGeometry, TitleNamesProductVersionAndLegalNotice)
{
    EXPECT_TRUE(MainWindowTitle("v1.2.3").startsWith("Tarvo-Qs v1.2.3 - "));
}

TEST(MainWindowGeometry, SmallScreensAndImplausibleSavedValues)
{
    struct Case
    {
        const char* name;
        ScreenTwips screen;
        PosizioneFinestra in, out;
        InitialGeometry g;
    };
    // Positions run left, top, height, width, state. At 15 twips per pixel 1024 x 768 is 15360 x
    // 11520; an inset of 3 pixels (45 twips) on each side leaves 11430 by 15270. The maximised row
    // gets centred numbers too, (28800 - 29000) / 2 = -100, but ApplyPlacement is false.
    const Case cases[] = {
        {"1024 wide: inset and maximised whatever was saved",
         Screen(1024, 768),
         {1500, 1200, 9000, 12000, 0},
         {45, 45, 11430, 15270, 0},
         {true, 2}},
        {"800 wide at 12 twips per pixel", Screen(800, 600, 12), {0, 0, 0, 0, 1}, {36, 36, 7128, 9528, 1}, {true, 2}},
        {"narrow and low saved window becomes 1200 x 900 pixels, centred",
         Screen(1920, 1080),
         {100, 100, 800, 2500, 0},
         {5400, 1350, 13500, 18000, 0},
         {true, 0}},
        {"plausible window kept",
         Screen(1920, 1080),
         {1500, 1200, 9000, 12000, 0},
         {1500, 1200, 9000, 12000, 0},
         {true, 0}},
        {"Top 0 centres", Screen(1920, 1080), {1500, 0, 9000, 12000, 0}, {8400, 3600, 9000, 12000, 0}, {true, 0}},
        {"maximised keeps its state and is not moved",
         Screen(1920, 1080),
         {-60, -60, 16500, 29000, 2},
         {-100, -150, 16500, 29000, 2},
         {false, 2}},
        {"minimised keeps its state",
         Screen(1280, 1024),
         {300, 300, 9000, 12000, 1},
         {300, 300, 9000, 12000, 1},
         {false, 1}},
    };
    for (const Case& c : cases) {
        // A copy, because the call writes its corrections into its argument.
        PosizioneFinestra p = c.in;
        const InitialGeometry g = FitInitialGeometry(p, c.screen);
        EXPECT_EQ(p, c.out) << c.name;
        EXPECT_EQ(g.ApplyPlacement, c.g.ApplyPlacement) << c.name;
        EXPECT_EQ(g.WindowState, c.g.WindowState) << c.name;
    }
}

TEST(MainWindowGeometry, TheWholeFrameIsCentredAndFitsTheArea)
{
    struct Case
    {
        const char* name;
        QSize inside;
        QMargins frame;
        QRect area;
        QPoint frameTopLeft;
        QSize fitted;
    };
    // If the frame overflows the area, the inside shrinks: 790 + 24 rows exceed 800, so 776
    // remain. The last row adds the area's own corner: 100 + (1000 - 800) / 2 = 200 and 30 + (700
    // - 620) / 2 = 70.
    const Case cases[] = {
        // 1024 x 768 inside a 20-pixel title bar on a 1280 x 800 screen: a frame of 792 rows.
        {"fits: centred by the whole frame", {1024, 768}, {1, 20, 1, 4}, {0, 0, 1280, 800}, {127, 4}, {1024, 768}},
        {"too high: the inside gives way", {1024, 790}, {1, 20, 1, 4}, {0, 0, 1280, 800}, {127, 0}, {1024, 776}},
        {"too wide as well", {1400, 900}, {2, 22, 2, 2}, {0, 0, 1280, 800}, {0, 0}, {1276, 776}},
        {"a work area off the screen's corner", {800, 600}, {0, 20, 0, 0}, {100, 30, 1000, 700}, {200, 70}, {800, 600}},
    };
    for (const Case& c : cases) {
        const FramePlacement place = CentreFrame(c.inside, c.frame, c.area);
        EXPECT_EQ(place.FrameTopLeft, c.frameTopLeft) << c.name;
        EXPECT_EQ(place.Inside, c.fitted) << c.name;
    }
}

} // namespace
