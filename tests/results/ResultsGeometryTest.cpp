#include "results/ResultsGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsGeometry, ListeningRowFollowsEachControlsRightEdge)
{
    const std::array<int, 6> lefts = ListeningRowLefts({1000, 400, 1000, 400, 1000, 400});
    EXPECT_EQ(lefts, (std::array<int, 6>{60, 1090, 1610, 2640, 3370, 4400}));
}

TEST(ResultsGeometry, SwitchStripIsPlacedFromTheRightOnlyWhenItClearsTheRefreshImage)
{
    const std::array<int, 8> widths{195, 600, 195, 700, 195, 800, 195, 900};
    const auto placed = SwitchStripLefts(11115, widths, 2640);
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, (std::array<int, 8>{6735, 6960, 7680, 7905, 8725, 8950, 9870, 10095}));
    // The room is the window less the items and 660; it must reach past the refresh image + 120.
    const int sum = 195 * 4 + 600 + 700 + 800 + 900;
    EXPECT_TRUE(SwitchStripLefts(sum + 660 + 2760, widths, 2640));
    EXPECT_FALSE(SwitchStripLefts(sum + 660 + 2759, widths, 2640));
    EXPECT_FALSE(SwitchStripLefts(1000, widths, 2640));
}

TEST(ResultsGeometry, PanelsSitUnderTheirTabsOrInTheTabRowAndNeverShrinkBelow2000)
{
    struct Case
    {
        bool tabShown;
        int width, height;
        TwipsRect expected;
    };
    const Case cases[] = {
        {true, 11115, 7785, {120, 855, 10875, 6810}},
        {false, 11115, 7785, {120, 480, 10875, 7185}}, // the freely placed layout: no tabs
        {true, 2240, 2975, {120, 855, 2000, 2000}},    // exactly 2000 is raised too
        {true, 500, 400, {120, 855, 2000, 2000}},      // a tiny window
        {true, 2241, 2976, {120, 855, 2001, 2001}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPlace(120, 480, c.tabShown, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

// A panel's content keeps its margins inside the panel however small the window: content larger
// than the panel would be cut (the response graph without its frequency axis).
TEST(ResultsGeometry, PanelContentAndGraphMinimums)
{
    EXPECT_EQ(PanelContentSize(10875, 6810), (TwipsSize{10635, 6570}));
    EXPECT_EQ(PanelContentSize(2000, 4239), (TwipsSize{1760, 3999}));
    EXPECT_EQ(PanelContentSize(4240, 4241), (TwipsSize{4000, 4001}));

    const ResponseAndImpedance split = SplitResponseAndImpedance({8000, 6000}, 285);
    EXPECT_EQ(split.response, (TwipsRect{120, 120, 8000, 3142}));
    EXPECT_EQ(split.impedance, (TwipsRect{120, 3262, 8000, 2857})); // starts where the response ends

    EXPECT_EQ(ResponseGraphPlace(9000, 4000, 285), (TwipsRect{0, 285, 9000, 3715}));
    EXPECT_EQ(ResponseGraphPlace(9000, 400, 285), (TwipsRect{0, 285, 9000, 200}));
}

TEST(ResultsGeometry, PolarGraphSidesBelow3000BecomeTwoThousand)
{
    struct Case
    {
        int width, height, graphWidth, graphHeight;
    };
    for (const Case& c : {Case{2999, 5000, 2000, 5000}, Case{3000, 2999, 3000, 2000}, Case{3000, 3000, 3000, 3000}}) {
        const PolarBoxPlaces p = PolarBoxPlace(c.width, c.height, {2860, 1000}, {2860, 1290});
        EXPECT_EQ(p.graph, (TwipsRect{0, 0, c.graphWidth, c.graphHeight})) << c.width << "x" << c.height;
    }
    const PolarBoxPlaces p = PolarBoxPlace(9000, 6000, {2860, 1000}, {2860, 1290});
    EXPECT_EQ(p.reference, (TwipsRect{6080, 4650, 2860, 1290}));
    EXPECT_EQ(p.microphone, (TwipsRect{6080, 3590, 2860, 1000}));
}

TEST(ResultsGeometry, ScaleGroupRightAlignedWhenItFitsElseAfterTheFields)
{
    const TwipsRect caption{0, 0, 600, 195};
    const TwipsRect badge{0, 28, 500, 230};
    const TwipsRect fine{0, 99, 500, 230};
    // Group width: 500 + 15 + 60 + 500 + 60 + 600 + 60 = 1795.
    ScaleGroupPlaces right = ScaleGroupPlace(9000, 7205, caption, badge, fine);
    EXPECT_EQ(right.fine, (TwipsRect{8485, 28, 500, 230}));
    EXPECT_EQ(right.wide, (TwipsRect{7925, 28, 500, 230}));
    EXPECT_EQ(right.caption, (TwipsRect{7265, 45, 600, 195}));

    ScaleGroupPlaces follow = ScaleGroupPlace(9000, 7206, caption, badge, fine);
    EXPECT_EQ(follow.caption, (TwipsRect{7206, 45, 600, 195}));
    EXPECT_EQ(follow.wide, (TwipsRect{7866, 28, 500, 230}));
    EXPECT_EQ(follow.fine, (TwipsRect{8426, 99, 500, 230})); // its top stays
}

// The row and the scale group stand on one line where they fit; where they do not, a caption with
// its box, or the whole group, starts the next line one row lower, and the graphs start under it.
TEST(ResultsGeometry, ListeningRowAndScaleGroupWrapWhereTheBoxIsTooNarrow)
{
    const std::array<int, 6> widths{2000, 400, 1500, 400, 1700, 400}; // one line: 60 ... 7000
    const TwipsRect caption{0, 0, 600, 195};
    const TwipsRect badge{0, 28, 500, 230};
    struct Case
    {
        int boxWidth;
        std::array<RowItemPlace, 6> row;
        TwipsRect fine;
        int lines;
    };
    const std::array<RowItemPlace, 6> oneLine{{{60, 0}, {2090, 0}, {2610, 0}, {4140, 0}, {4870, 0}, {6600, 0}}};
    const Case cases[] = {
        {9000, oneLine, {8485, 28, 500, 230}, 1},       // all as designed, the group right-aligned
        {7700, oneLine, {7185, 28 + 285, 500, 230}, 2}, // the group alone on the next line
        {6000, {{{60, 0}, {2090, 0}, {2610, 0}, {4140, 0}, {60, 1}, {1790, 1}}}, {5485, 28 + 285, 500, 230}, 2},
    };
    for (const Case& c : cases) {
        const ListeningRowPlaces p = ListeningRowPlace(c.boxWidth, widths, 285, caption, badge, badge);
        EXPECT_EQ(p.row, c.row) << c.boxWidth;
        EXPECT_EQ(p.group.fine, c.fine) << c.boxWidth;
        EXPECT_EQ(p.group.wide.top, c.fine.top) << c.boxWidth;
        EXPECT_LE(p.group.fine.left + p.group.fine.width, c.boxWidth) << c.boxWidth;
        EXPECT_EQ(p.lines, c.lines) << c.boxWidth;
    }
}

} // namespace
