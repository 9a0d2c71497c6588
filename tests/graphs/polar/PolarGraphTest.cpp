/*
 * Drives a polar graph through its curve store and checks the result by reading pixel colours from
 * the graph's picture. The fixture sets up a right-hand half circle, and several tests write one
 * value to the whole curve, so that it becomes an arc at a single level. ClearHistory takes the
 * curve's maximum as the reference, and a value then shows at value minus reference.
 * SetCurvesChanged draws a new state and leaves the earlier one as a trace. ShowsAt finds the
 * pixel for a level and an angle from the store's current layout.
 */
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/store/PolarPlot.h"
#include "support/FakeLanguageTexts.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The four colours differ, so a pixel tells what was drawn there. The red of 200 also takes
// lightening by 128 to its limit: 200 + 128 is held at 255, which gives a trace of (255, 128,
// 128).
constexpr GraphColour Curve = RgbColour(200, 0, 0);
constexpr GraphColour Back = RgbColour(240, 240, 200);
constexpr GraphColour Plot = RgbColour(255, 255, 255);
constexpr GraphColour Grid = RgbColour(0, 0, 0);

// A 600 x 800 graph set up as the results window sets it: -90 to 90 degrees, levels -24 to 6,
// spokes and 6-unit rings, curve 0 permanent.
class PolarGraphDrawing : public ::testing::Test
{
protected:
    PolarGraphDrawing()
    {
        graph.resize(600, 800);
        // The ends follow from start and span: -90 + 180 gives 90 degrees, and -24 + 30 gives
        // level 6.
        store.SetAngleRange(180);
        store.SetAngleMin(-90);
        store.SetRMin(-24);
        store.SetRRange(30);
        store.SetGridStyle(1);
        store.SetBackColor(Back);
        store.SetGraphBackColor(Plot);
        store.SetGridColor(Grid);
        store.SetCurveColor(0, Curve);
        store.SetCurveEnabled(0, true);
        store.SetCurveVisible(0, true);
        store.SetCurvePermanent(0, true);
    }

    // Writes 181 values, both ends included. The tests follow it with ClearHistory,
    // SetCurvesChanged or GraphPaint before they look at the picture.
    void WriteFlat(float value)
    {
        for (int a = -90; a <= 90; ++a)
            store.SetCurves(0, a, value);
    }

    // Whether the colour is within one pixel of where the level stands at the angle.
    bool ShowsAt(float level, float angle, GraphColour colour) const
    {
        const PolarGraphSettings& s = store.Settings();
        const PolarPlot plot = PolarPlot::Of(s);
        // The level is already relative to the reference. One outside RMin to RMax gets radius 0
        // and would be looked for at the centre.
        const float r = LevelToRadius(level, s.RMin, s.RMax, s.PlotRadius);
        const TwipsScale twips = graph.Twips();
        const int x = twips.RoundToPixelsX(plot.PolarToX(r, angle));
        const int y = twips.RoundToPixelsY(plot.PolarToY(r, angle));
        const QColor wanted = ToColor(colour);
        // One match among nine pixels is enough, which absorbs rounding; false means that none of
        // the nine has the colour.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (graph.Picture().pixelColor(x + dx, y + dy) == wanted)
                    return true;
            }
        }
        return false;
    }
    // Red is in the lowest byte: 0x0000C8 gives red 200.
    static QColor ToColor(GraphColour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

    // The order of these members matters: the store takes the texts and the graph takes both, so
    // they are built in this order and destroyed in reverse.
    FakeLanguageTexts texts;
    PolarCurveStore store{texts};
    PolarGraph graph{store, texts};
};

TEST_F(PolarGraphDrawing, DrawsTheSectorGridCurveAndAFadedTraceOfThePreviousState)
{
    WriteFlat(10);
    store.ClearHistory();
    // 10 minus the reference 10 is level 0. Angle 5 lies halfway between the spokes at 0 and 10,
    // clear of both.
    EXPECT_TRUE(ShowsAt(0, 5, Curve)) << "the maximum 6 units inside the rim";
    EXPECT_TRUE(ShowsAt(-12, 5, Plot)) << "inside the sector";
    EXPECT_TRUE(ShowsAt(-12, 0, Grid)) << "on the spoke at 0";
    EXPECT_EQ(graph.Picture().pixelColor(590, 400), ToColor(Back)) << "right of the sector";
    EXPECT_TRUE(ShowsAt(-6, 5, Grid)) << "on the ring at -6";

    // 4 - 10 = -6. Were the reference taken anew from this state, the curve would stay at level 0.
    WriteFlat(4);
    store.SetCurvesChanged(true);
    EXPECT_TRUE(ShowsAt(-6, 5, Curve)) << "the new state, relative to the reference of the clearing";
    EXPECT_TRUE(ShowsAt(0, 5, RgbColour(255, 128, 128))) << "the first trace, lightened by 128";
    EXPECT_FALSE(ShowsAt(0, 5, Curve));
}

TEST_F(PolarGraphDrawing, TheTwentiethChangeAfterClearingReusesSlotZeroAndOnlyItIsDrawn)
{
    WriteFlat(10);
    store.ClearHistory();
    for (int n = 1; n <= 20; ++n) {
        // State n stands at level -0.5n, so the 20th is at -10.
        WriteFlat(10 - 0.5f * static_cast<float>(n));
        store.SetCurvesChanged(true);
    }
    EXPECT_EQ(store.HistoryPosition(), 0);
    // Moves the live curve to level -15, so that its colour at -10 has to come from the stored
    // state.
    WriteFlat(-5);
    store.GraphPaint();
    // Slot 0 now holds the 20th state, captured with the fade step at 0: the curve's own colour.
    EXPECT_TRUE(ShowsAt(-10, 5, Curve));
    for (const int older : {5, 12, 19})
        EXPECT_TRUE(ShowsAt(-0.5f * static_cast<float>(older), 5, Plot)) << "state " << older << " is no longer drawn";
}

TEST_F(PolarGraphDrawing, HistoryClearedComesAfterTheRedrawWithTheNewReference)
{
    WriteFlat(10);
    store.SetCurvesChanged(true);
    WriteFlat(20);
    // Expectations inside the handler check nothing if the signal never comes; this flag turns
    // that into a failure.
    bool checked = false;
    QObject::connect(&graph, &PolarGraph::HistoryCleared, [&] {
        EXPECT_EQ(store.Reference(), 20.0f);
        EXPECT_TRUE(ShowsAt(0, 5, Curve));
        checked = true;
    });
    store.ClearHistory();
    EXPECT_TRUE(checked);
}

TEST_F(PolarGraphDrawing, AControlTooSmallOrALevelSpanOfZeroDrawsNoCurve)
{
    WriteFlat(10);
    store.SetTitle("T");
    graph.resize(20, 20);
    store.SetCurvesChanged(true);
    EXPECT_LE(store.Settings().PlotRadius, 0);
    EXPECT_EQ(graph.Picture().pixelColor(19, 19), ToColor(Back));

    graph.resize(600, 800);
    // RMax now equals RMin, which leaves no span to scale a level by.
    store.SetRRange(0);
    store.ClearHistory();
    const QImage picture = graph.Picture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_NE(picture.pixelColor(x, y), ToColor(Curve)) << x << ", " << y;
    }
}

// A title pasted up to a box's limit is drawn as soon as a short one, cut short before the
// toolbox: no pixel of its colour reaches the toolbox.
TEST_F(PolarGraphDrawing, ATitleOfThirtyThousandCharactersIsCutBeforeTheToolbox)
{
    constexpr GraphColour TitleColour = RgbColour(0, 0, 221);
    store.SetTitleColor(TitleColour);
    store.SetTitle(QString(30000, QLatin1Char('T')));
    graph.show();
    QCoreApplication::processEvents();
    const QImage& picture = graph.Picture();
    ASSERT_FALSE(picture.isNull());
    const TwipsScale twips = graph.Twips();
    const int toolbox = twips.RoundToPixelsX(PolarGraph::ToolboxPlaceFor(twips.RoundToTwipsX(graph.width())).left());
    // Stays -1 if no title pixel is found, which fails the lower bound below: the title must be
    // shortened, not dropped.
    int rightmost = -1;
    for (int y = 0; y < twips.RoundToPixelsY(480); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == ToColor(TitleColour))
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, toolbox / 2);
    EXPECT_LT(rightmost, toolbox);
}

TEST_F(PolarGraphDrawing, AnswersItsHosts)
{
    EXPECT_EQ(graph.hwnd(), &graph);
    graph.SetCursorVisible(true);
    EXPECT_TRUE(graph.CursorVisible());
    graph.SetCursorVisible(false);
    EXPECT_FALSE(graph.CursorVisible());
    QSignalSpy resized(&graph, &PolarGraph::Resize);
    graph.show();
    graph.resize(500, 700);
    QCoreApplication::processEvents();
    EXPECT_GE(resized.count(), 1);
    EXPECT_EQ(graph.Picture().size(), QSize(500, 700) * graph.devicePixelRatioF());
    EXPECT_EQ(graph.ToolboxTooltip(PolarGraph::RefreshButton), "LS201");
    QPixmap picture(4, 4);
    // Turning transparency on empties the background picture, as the last check shows, so it is
    // off while one is set.
    store.SetTransparent(false);
    graph.SetBackgroundPicture(picture);
    EXPECT_FALSE(graph.BackgroundPicture().isNull());
    store.SetTransparent(true);
    EXPECT_TRUE(graph.BackgroundPicture().isNull());
}

} // namespace
