#include "shell/LayoutGeometry.h"

#include <gtest/gtest.h>

namespace {

struct ColumnCase
{
    TwipsSize client;
    TwipsSize first;
    bool rightAligned;
    std::array<int, 3> tops;
    TwipsRect results;
};

TEST(LayoutGeometry, FilterColumnStepsOverlapsAndKeepsTheResultsWindowAtLeast300Twips)
{
    const ColumnCase cases[] = {
        // Room for three windows of 3300 twips: one gap between them, results beside the column.
        {{15000, 12000}, {4800, 3300}, false, {60, 3420, 6780}, {4920, 60, 10020, 11880}},
        // Lower than 3 H + 300: they overlap and the last one ends 60 twips above the bottom.
        {{15000, 9000}, {4800, 3300}, false, {60, 2850, 5640}, {4920, 60, 10020, 8880}},
        // Right-aligned: the same size, its right edge one gap from the area's.
        {{15000, 12000}, {4800, 3300}, true, {60, 3420, 6780}, {4920, 60, 10020, 11880}},
        // Too little room: 300 twips each way; left of the column's edge in mode 3, right edge
        // still 60 twips from the area's edge when right-aligned.
        {{5000, 300}, {4800, 3300}, false, {60, -1500, -3060}, {4920, 60, 300, 300}},
        {{5000, 300}, {4800, 3300}, true, {60, -1500, -3060}, {4640, 60, 300, 300}},
    };
    for (const ColumnCase& c : cases) {
        const FilterColumnPlaces places = FilterColumnGeometry(c.client, c.first, c.rightAligned);
        EXPECT_EQ(places.filterTops, c.tops) << c.client.width << "x" << c.client.height;
        EXPECT_EQ(places.results, c.results) << c.client.width << "x" << c.client.height;
        if (c.rightAligned) {
            EXPECT_EQ(places.results.left + places.results.width, c.client.width - 60);
        }
    }
}

struct RowCase
{
    const char* what;
    TwipsSize client;
    int count;
    std::vector<int> lefts;
    TwipsRect results;
};

TEST(LayoutGeometry, FilterRowPlacesSideBySideOrOverlapsWithoutDividingByZero)
{
    const TwipsSize filter{4800, 3300};
    const RowCase cases[] = {
        {"three fit", {16000, 10000}, 3, {60, 4920, 9780}, {60, 60, 15880, 6520}},
        {"three overlap", {12000, 10000}, 3, {60, 3600, 7140}, {60, 60, 11880, 6520}},
        {"two overlap", {8000, 10000}, 2, {60, 3170}, {60, 60, 7880, 6520}},
        // One window wider than the area: no step to shrink (it used to divide by n - 1 = 0).
        {"one wider than the area", {3000, 10000}, 1, {60}, {60, 60, 2880, 6520}},
        {"none", {16000, 10000}, 0, {}, {60, 60, 15880, 9940}},
    };
    for (const RowCase& c : cases) {
        const FilterRowPlaces places = FilterRowGeometry(
            c.client, std::vector<TwipsSize>(static_cast<std::size_t>(c.count), filter));
        std::vector<int> lefts;
        for (const TwipsRect& r : places.filters) {
            lefts.push_back(r.left);
            // Its bottom edge 60 twips above the area's bottom.
            EXPECT_EQ(r.top + r.height, c.client.height - 60) << c.what;
        }
        EXPECT_EQ(lefts, c.lefts) << c.what;
        EXPECT_EQ(places.results, c.results) << c.what;
    }
}

TEST(LayoutGeometry, FitToTheRowGivesAClientOfThreeWidthsAnd300WithinTheScreen)
{
    const std::vector<TwipsSize> row(3, TwipsSize{4800, 3300});
    const TwipsRect outer{1500, 900, 12000, 9000};
    const TwipsSize client{11880, 8100}; // frame 120 wide, 900 high
    const TwipsRect fitted = FitMainWindowToRow(outer, client, row, {28800, 16200});
    // The results window keeps its readable height above the row: 3420 + 7500, more than 2.5 rows.
    EXPECT_EQ(fitted, (TwipsRect{1500, 900, 14820, 900 + 3420 + 7500}));
    EXPECT_EQ(fitted.width - 120, 3 * 4800 + 300);
    // A row of tall windows: two and a half rows, as they hold more than that.
    const std::vector<TwipsSize> tall(3, TwipsSize{4800, 6000});
    EXPECT_EQ(FitMainWindowToRow(outer, client, tall, {28800, 20000}).height, 900 + 2.5 * 6120);
    // A smaller screen: cut to it, and the window goes to the screen's left and top edges.
    EXPECT_EQ(FitMainWindowToRow(outer, client, row, {12000, 9000}), (TwipsRect{0, 0, 12000, 9000}));
    EXPECT_EQ(FitMainWindowToRow(outer, client, row, {12000, 16200}), (TwipsRect{0, 900, 12000, 11820}));
}

TEST(LayoutGeometry, SeparateWindowsShareTheResultsPlaceAndFillBelowTheLowFilter)
{
    const SeparateWindowPlaces places = SeparateWindowsGeometry({4920, 60, 10020, 11880}, {60, 6780, 4800, 3360},
                                                                12000);
    EXPECT_EQ(places.results, (TwipsRect{4980, 60, 9960, 5910}));
    EXPECT_EQ(places.impedance, (TwipsRect{4980, 6030, 9960, 5910}));
    EXPECT_EQ(places.polar, (TwipsRect{120, 10200, 4740, 1740}));
}

TEST(LayoutGeometry, ThePolarWindowTakesASquareBoxWhereTheColumnCanCloseUpAboveItAndAReadableOneOnALowArea)
{
    struct Case
    {
        TwipsSize client;
        int height;
    };
    // Filter windows of 5400 x 3090 twips: the square box asks 5400 + 300.
    const Case cases[] = {
        {{19200, 11520}, 5700}, // room enough: the square box
        {{15000, 10020}, 5394}, // the column keeps a fifth of each window: 10020 - 60 - 3210 - 2 * 678
        {{15000, 7500}, 3300},  // below the readable height: the caption strips, 7500 - 60 - 3210 - 2 * 465
        {{15000, 8000}, 3600},  // and no further than that height
        {{15000, 7000}, 3015},  // never below the designed height
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolarWindowHeight(c.client, {5400, 3090}), c.height) << c.client.height;
}

TEST(LayoutGeometry, AWindowTheAreaNoLongerHoldsComesBackInside)
{
    struct Case
    {
        TwipsRect window;
        bool resizable;
        TwipsRect inside;
    };
    const TwipsSize client{12000, 9000};
    const Case cases[] = {
        {{6000, 4000, 5000, 3000}, true, {6000, 4000, 5000, 3000}},  // held whole: stays
        {{9000, 7000, 5000, 3000}, true, {6940, 5940, 5000, 3000}},  // past the right and bottom
        {{9000, 7000, 5000, 3000}, false, {6940, 5940, 5000, 3000}}, // moved alike when fixed
        {{-900, -600, 5000, 3000}, true, {0, 0, 5000, 3000}},        // dragged off the top left
        {{1000, 500, 15000, 9500}, true, {60, 60, 11880, 8880}},     // larger: made smaller
        {{1000, 500, 15000, 9500}, false, {0, 0, 15000, 9500}},      // larger and fixed: at the top left
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepInsideArea(c.window, client, c.resizable), c.inside) << c.window.left << "," << c.window.top;
}

TEST(LayoutGeometry, SmallScreenBelow600PixelsOrWithAMaximisedResultsWindow)
{
    EXPECT_FALSE(SmallScreen(9000, 15, false));
    EXPECT_TRUE(SmallScreen(8985, 15, false));
    EXPECT_TRUE(SmallScreen(20000, 15, true));
}

TEST(LayoutGeometry, TabsMapBetweenTwoAndThreeTabs)
{
    const int threeToTwo[][2] = {{0, 0}, {1, 0}, {2, 1}};
    for (const auto& [from, to] : threeToTwo)
        EXPECT_EQ(TabFromThreeToTwo(from), to) << from;
    EXPECT_EQ(TabFromTwoToThree(0), 0);
    EXPECT_EQ(TabFromTwoToThree(1), 2);
    EXPECT_EQ(TabFromTwoToThree(2), std::nullopt);
}

} // namespace
