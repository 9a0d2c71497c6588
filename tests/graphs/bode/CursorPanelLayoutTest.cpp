#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/common/CursorPanelLayout.h"

#include <gtest/gtest.h>

// FixedTextMeasure: 100 twips a character, 200 a line. The position box holds its widest text
// and its frame (150 twips), and the panel holds the whole box.
TEST(CursorPanelLayout, WithoutShownCurvesHoldsOnlyTheFrequency)
{
    const CursorPanelLayout layout = LayOutCursorPanel(FixedTextMeasure(), "Freq:", {}, BodePanelMetrics());
    EXPECT_EQ(layout.FrequencyCaption, QRect(60, 105, 500, 200));
    EXPECT_EQ(layout.FrequencyBox, QRect(500 + 120, 60, 1000 + 150, 285));
    EXPECT_EQ(layout.Width, 500 + 120 + 1150 + 120);
    EXPECT_EQ(layout.Height, 60 + 285 + 195 + 120);
    EXPECT_EQ(layout.UnrolledHeight(), 660);
    EXPECT_TRUE(layout.Rows.empty());
}

TEST(CursorPanelLayout, RowsFollowTheWidestCaptionAndEndAtAMultipleOfTheStep)
{
    const CursorPanelLayout layout = LayOutCursorPanel(FixedTextMeasure(), "F:", {{2, "Woofer level:"}, {12, "Total:"}},
                                                       BodePanelMetrics());
    // The caption column is as wide as "Woofer level:" (13 characters).
    ASSERT_EQ(layout.Rows.size(), 2u);
    EXPECT_EQ(layout.FrequencyBox.left(), 1300 + 120);
    EXPECT_EQ(layout.Rows[0].Curve, 2);
    EXPECT_EQ(layout.Rows[0].Caption, QRect(60, 405, 1300, 200));
    EXPECT_EQ(layout.Rows[0].Value, QRect(1420, 405, 1000, 225));
    EXPECT_EQ(layout.Rows[1].Value.top(), 405 + 225);
    EXPECT_EQ(layout.Width, 1420 + 1150 + 120); // the box is wider than a value
    const int height = 405 + 2 * 225 + 195 + 120;
    EXPECT_EQ(layout.Height, height);
    EXPECT_EQ(layout.UnrolledHeight(), height - height % 30);
}

TEST(CursorPanelLayout, ThePolarPanelHasAnAngleBoxAsWideAsAValueAndLowerRows)
{
    // "100.00 dB " is 10 characters; "Angle:" 6; the longest caption "Total:" 6.
    const CursorPanelLayout empty = LayOutCursorPanel(FixedTextMeasure(), "Angle:", {}, PolarPanelMetrics());
    EXPECT_EQ(empty.FrequencyBox, QRect(600 + 120, 60, 1000 + 150, 285));
    EXPECT_EQ(empty.Width, 600 + 120 + 1150 + 120);
    EXPECT_EQ(empty.Height, 60 + 285 + 195 + 120);

    const CursorPanelLayout two = LayOutCursorPanel(FixedTextMeasure(), "Angle:", {{0, "Total:"}, {2, "Mid:"}},
                                                    PolarPanelMetrics());
    // With a curve shown the caption column is as wide as a value read-out.
    ASSERT_EQ(two.Rows.size(), 2u);
    EXPECT_EQ(two.FrequencyBox.left(), 1000 + 120);
    EXPECT_EQ(two.Rows[1].Curve, 2);
    EXPECT_EQ(two.Rows[1].Value, QRect(1120, 405 + 195, 1000, 195));
    EXPECT_EQ(two.Width, 1120 + 1150 + 120);
    EXPECT_EQ(two.Height, 405 + 2 * 195 + 195 + 120);
}

TEST(CursorPanelLayout, UnrollsToTheLargestMultipleOfTheStep)
{
    CursorPanelLayout layout;
    for (const auto& [height, unrolled] : {std::pair{1000, 990}, {990, 990}, {29, 0}, {0, 0}}) {
        layout.Height = height;
        EXPECT_EQ(layout.UnrolledHeight(), unrolled) << height;
    }
}
