#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/Redrawn.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/bode/store/BodeTrace.h"
#include "support/FakeLanguageTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {
// A plot 0..1000 twips high for the values 0..100, one grid point every 10 twips.
struct BodeTracePath : ::testing::Test
{
    std::array<std::int32_t, FrequencyGrid::PointCount> pointX{};
    BodeCurve curve;
    TraceGeometry geometry{&pointX, 0, 500, 0, 1000, 0};

    BodeTracePath()
    {
        for (int i = 0; i <= 500; ++i)
            pointX[static_cast<std::size_t>(i)] = 10 * i;
        curve.YMin = 0;
        curve.YRange = 100;
        curve.ScaleFactor = 10;
        curve.ScaleOrigin = 0;
    }
};
}

TEST(BodeTrace, SmoothingWindowsCoverAboutAnOctaveDividedByTheWidth)
{
    EXPECT_EQ(SmoothingWindow(1), 29);
    EXPECT_EQ(SmoothingWindow(3), 10);
    EXPECT_EQ(SmoothingWindow(6), 5);
    EXPECT_EQ(SmoothingWindow(0), 0);   // no smoothing chosen: smoothed curves draw as they are
    EXPECT_EQ(SmoothingWindow(100), 1); // a stored width beyond the offered ones still makes blocks
}

TEST_F(BodeTracePath, SmoothedCurvesAreStaircasesAtTheBlockRootMeanSquare)
{
    for (int i = 0; i <= 500; ++i)
        curve.Values[static_cast<std::size_t>(i)] = (i % 2 == 0) ? 30.0f : -40.0f; // RMS 35.36 whatever the sign
    curve.Values[0] = 70;
    curve.Smoothed = true;
    for (int smoothing : {1, 3, 6}) {
        geometry.SmoothingWindow = SmoothingWindow(smoothing);
        geometry.PenDownIndex = 100;
        geometry.PenUpIndex = 400;
        curve.Values[100] = 70;
        const std::vector<TraceRun> runs = TracePath(curve, geometry);
        ASSERT_EQ(runs.size(), 1u) << smoothing;
        const TraceRun& run = runs[0];
        ASSERT_EQ(run.size(), 301u);
        EXPECT_EQ(run[0], QPoint(1000, 300)); // the first point at its own value
        const int n = geometry.SmoothingWindow;
        for (int start = 1; start < 301; start += n) {
            const int end = std::min(300, start + n - 1);
            double sum = 0;
            for (int i = start; i <= end; ++i) {
                const double v = curve.Values[static_cast<std::size_t>(100 + i)];
                sum += v * v;
            }
            const int expectedY = static_cast<int>(std::nearbyint((100 - std::sqrt(sum / (end - start + 1))) * 10));
            for (int i = start; i <= end; ++i)
                ASSERT_EQ(run[static_cast<std::size_t>(i)].y(), expectedY)
                    << "smoothing " << smoothing << " point " << i;
        }
    }
}

TEST_F(BodeTracePath, CurvesAreClippedAtThePlotEdges)
{
    // Inside, above the top from point 10 to 19, inside again, then exactly on the bottom edge.
    for (int i = 0; i <= 500; ++i)
        curve.Values[static_cast<std::size_t>(i)] = 50;
    for (int i = 10; i < 20; ++i)
        curve.Values[static_cast<std::size_t>(i)] = 150;
    for (int i = 30; i < 40; ++i)
        curve.Values[static_cast<std::size_t>(i)] = 0;
    geometry.PenUpIndex = 50;
    const std::vector<TraceRun> runs = TracePath(curve, geometry);
    ASSERT_EQ(runs.size(), 3u);
    // The run that leaves the plot ends on the top edge at the first point outside.
    EXPECT_EQ(runs[0].front(), QPoint(0, 500));
    EXPECT_EQ(runs[0].back(), QPoint(100, 0));
    // It resumes on the top edge at the first point back inside.
    EXPECT_EQ(runs[1].front(), QPoint(200, 0));
    EXPECT_EQ(runs[1][1], QPoint(210, 500));
    EXPECT_EQ(runs[1].back(), QPoint(300, 1000));
    EXPECT_EQ(runs[2].front(), QPoint(400, 1000));
    EXPECT_EQ(runs[2].back(), QPoint(500, 500));

    // A first point outside starts the curve on the nearest edge.
    curve.Values[0] = -20;
    const std::vector<TraceRun> fromBelow = TracePath(curve, geometry);
    EXPECT_EQ(fromBelow[0][0], QPoint(0, 1000));
    EXPECT_EQ(fromBelow[0][1], QPoint(10, 500));
}

TEST(BodeRedraw, PermanentCurvesLeaveFadingTracesDrawnFromTheNextRedraw)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeView view;
    const FixedTextMeasure measure;
    for (int c : {0, 2}) {
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
        store.SetCurvePermanent(c, true);
    }
    store.SetCurveEnabled(1, true);
    store.SetCurveVisible(1, true);
    store.SetCurveColor(0, 128);

    store.ClearHistory();
    BodePicture picture = Redrawn(store, view, measure, 12000, 7200);
    EXPECT_TRUE(picture.History.empty());
    EXPECT_EQ(picture.Curves.size(), 3u);
    ASSERT_EQ(store.HistoryPosition(), 1);
    EXPECT_EQ(store.HistorySource(0), 0);
    EXPECT_EQ(store.HistorySource(1), 2);
    EXPECT_EQ(store.HistoryEntry(0).Color, RgbColour(255, 128, 128));
    EXPECT_EQ(store.HistoryEntry(1).Color, AdjustBrightness(store.CurveColor(2), 100));

    // A redraw without a report draws the traces under the curves and captures nothing.
    picture = Redrawn(store, view, measure, 12000, 7200);
    ASSERT_EQ(picture.History.size(), 2u);
    EXPECT_EQ(picture.History[0].Color, RgbColour(255, 128, 128));
    EXPECT_EQ(store.HistoryPosition(), 1);

    // The counter fell at both redraws: the next capture is lightened by 90 percent.
    store.SetCurvesChanged(true);
    Redrawn(store, view, measure, 12000, 7200);
    ASSERT_EQ(store.HistoryPosition(), 3);
    EXPECT_EQ(store.HistoryEntry(2).Color, AdjustBrightness(128, 90));
    EXPECT_EQ(view.Fade(), 18);
}

TEST(BodeRedraw, TheRingWrapsAfterItsLastEntry)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeView view;
    const FixedTextMeasure measure;
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    const auto capture = [&] {
        store.SetCurvesChanged(true);
        PrepareRedraw(store, view, measure, 12000, 7200);
    };
    store.SetCurves(0, 0, 1.0f);
    for (int k = 0; k < BodeCurveStore::HistoryCapacity; ++k)
        capture();
    EXPECT_EQ(store.HistoryPosition(), 1000);
    store.SetCurves(0, 0, 2.0f);
    capture();
    EXPECT_EQ(store.HistoryPosition(), 0);
    EXPECT_EQ(store.HistoryEntry(0).Values[0], 2.0f);
    EXPECT_EQ(store.HistoryEntry(1).Values[0], 1.0f); // kept, though not drawn until overwritten
}

TEST(BodeRedraw, TheRedrawThatWrapsTheRingDrawsTheTracesItFoundAndTheNextOneTheNewTrace)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeView view;
    const FixedTextMeasure measure;
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, 60.0f);
    for (int k = 0; k < BodeCurveStore::HistoryCapacity; ++k) {
        store.SetCurvesChanged(true);
        PrepareRedraw(store, view, measure, 12000, 7200);
    }
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, 80.0f);
    store.SetCurvesChanged(true);

    const BodePicture wrapping = Redrawn(store, view, measure, 12000, 7200);
    EXPECT_EQ(store.HistoryPosition(), 0);
    ASSERT_EQ(wrapping.History.size(), static_cast<std::size_t>(BodeCurveStore::HistoryCapacity));
    EXPECT_EQ(wrapping.History[0], wrapping.History[1]); // entry 0 as it was, not the new capture

    const BodePicture next = Redrawn(store, view, measure, 12000, 7200);
    ASSERT_EQ(next.History.size(), 1u);
    EXPECT_EQ(next.History[0].Runs, next.Curves[0].Runs);
    EXPECT_NE(next.History[0].Runs, wrapping.History[0].Runs);
}

TEST(BodeRedraw, AutoscaleStaysPendingUntilCurvesAreReported)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeView view;
    const FixedTextMeasure measure;
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, 87.4f);
    store.SetCurveEnabled(0, true);
    store.SetCurveAutoscale(0, true);
    // A redraw centres the autoscaling curve (span 50 on 87.4: 62) while an autoscale is pending.
    const auto centredByARedraw = [&] {
        store.SetCurveYMin(0, 10);
        Redrawn(store, view, measure, 12000, 7200);
        return store.CurveYMin(0) == 62.0f;
    };
    EXPECT_TRUE(centredByARedraw()) << "pending from the creation";
    EXPECT_TRUE(centredByARedraw()) << "still pending: no curves reported yet";
    store.SetCurvesChanged(true);
    EXPECT_TRUE(centredByARedraw()) << "the redraw after the report";
    EXPECT_FALSE(centredByARedraw()) << "served";
    store.ForceAutoscale();
    EXPECT_TRUE(centredByARedraw());
    store.ForceAutoscale();
    store.ClearHistory();
    EXPECT_FALSE(centredByARedraw()) << "called off by clearing the history";
}

TEST(BodeRedraw, PlotRectangleComesFromTheTextExtents)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeView view;
    const FixedTextMeasure measure; // "00000" is 500 x 200 twips
    const BodePicture picture = Redrawn(store, view, measure, 12000, 7200);
    EXPECT_EQ(picture.GraphX1, 1060);
    EXPECT_EQ(picture.GraphX2, 12000 - 1060);
    EXPECT_EQ(picture.GraphY1, 430);
    EXPECT_EQ(picture.GraphY2, 7200 - 230);
    EXPECT_EQ(view.PointX(store, 100), 1060);
    EXPECT_EQ(view.PointX(store, 400), 12000 - 1060);

    // The right edge mirrors the rounded left edge, also when the text width is not whole.
    struct QuarterTwipMeasure : FixedTextMeasure
    {
        double TextWidth(const QString& text) const override { return 100.25 * text.size(); }
    } quarters; // "00000" is 501.25 twips: the left edge 1062.5 rounds to 1062
    const BodePicture odd = Redrawn(store, view, quarters, 12001, 7200);
    EXPECT_EQ(odd.GraphX1, 1062);
    EXPECT_EQ(odd.GraphX2, 12001 - 1062);
}
