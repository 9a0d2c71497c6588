#include "graphs/bode/BodeGraph.h"
#include "support/FakeLanguageTexts.h"
#include "support/Patience.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {
// Four permanent curves that move a little at every capture: one smoothed, one that runs off the
// top of its scale and back, the phase on a scale of its own.
void WriteCurvesOfRound(BodeCurveStore& store, int round)
{
    for (int i = 0; i <= 500; ++i) {
        const double wave = std::sin(i / 35.0 + round * 0.07);
        store.SetCurves(0, i, static_cast<float>(75 + 12 * wave + round * 0.02));
        store.SetCurves(1, i, static_cast<float>(90 * wave - round * 0.3));
        store.SetCurves(2, i, static_cast<float>(60 + 30 * std::sin(i / 17.0) + round * 0.05));
        store.SetCurves(3, i, static_cast<float>(20 + 25 * std::cos(i / 50.0 - round * 0.05)));
    }
}

struct GraphWithHistory
{
    FakeLanguageTexts texts;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    GraphWithHistory()
    {
        graph.resize(1200, 700);
        graph.show();
        store.CurveSet(0, "dB", 0, false, 50, 50, 1, 5, "Level", RgbColour(200, 0, 0), 0);
        store.CurveSet(1, "deg", 0, false, -180, 360, 5, 45, "Phase", RgbColour(0, 120, 0), 0);
        store.CurveSet(2, "dB", 0, false, 50, 50, 1, 5, "Smoothed", RgbColour(0, 0, 200), 0);
        store.CurveSet(3, "ohm", 0, false, 0, 50, 5, 5, "Impedance", RgbColour(120, 0, 120), 0);
        for (int c = 0; c < 4; ++c) {
            store.SetCurveEnabled(c, true);
            store.SetCurveVisible(c, true);
            store.SetCurvePermanent(c, true);
        }
        store.SetCurveWidth(1, 2);
        store.SetCurveSmoothing(2, true);
        store.SetSmoothing(3);
        store.SetScaleCurve(0, 0);
        store.SetScaleCurve(1, 1);
        WriteCurvesOfRound(store, 0);
        store.ClearHistory(); // the traces fade, so their colours differ
    }

    void Capture(int rounds)
    {
        for (int round = 1; round <= rounds; ++round) {
            WriteCurvesOfRound(store, round);
            store.SetCurvesChanged(true);
        }
        graph.Redraw(); // the last captured traces show from the next redraw on
    }

    // The plot rectangle, widened by the widest pen, in the picture's pixels (15 twips to a pixel).
    QRect PlotPixels() const
    {
        return QRect(QPoint(graph.View().GraphX1() / 15, graph.View().GraphY1() / 15),
                     QPoint(graph.View().GraphX2() / 15, graph.View().GraphY2() / 15))
            .adjusted(-3, -3, 3, 3);
    }

    // The same graph drawn afresh, every trace traced and painted again.
    QImage DrawnAfresh()
    {
        BodeGraph fresh(store, texts);
        fresh.setFont(graph.font());
        fresh.resize(graph.size());
        fresh.Redraw();
        return fresh.Picture();
    }
};

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

int DifferentPixelsOutside(const QImage& a, const QImage& b, QRect inside)
{
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += !inside.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return different;
}
}

// The screen keeps the traces on a layer and only adds the new ones after a capture; whatever it
// kept, the picture must be the one a fresh drawing of every trace gives.
TEST(BodeGraphHistoryLayer, KeptTracesLookAsTracesDrawnAfresh)
{
    GraphWithHistory g;
    g.Capture(60);
    EXPECT_EQ(g.store.HistoryPosition(), 4 * 61 - 1); // with the curves captured after the clearing
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "after captures";

    g.graph.resize(1900, 1000);
    g.graph.SettleHistory();
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "after a resize";

    g.Capture(200); // past the end of the ring: the oldest traces give way
    EXPECT_EQ(g.store.HistoryPosition(), 4 * 261 - 1 - 1001);
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "after the ring wrapped";

    g.store.SetCurveYRange(0, 40); // the traces follow their curve's scale
    g.graph.Redraw();
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "after a scale change";

    g.store.ClearHistory();
    g.Capture(3);
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "after a clearing";
}

// A change of size shows the traces kept from the last size stretched, at once and with no other
// effect; once the size rests, the picture becomes exactly the one a redraw at that size paints,
// and the fade has not been stepped for it.
TEST(BodeGraphHistoryLayer, ResizedTracesShowStretchedUntilTheSizeRestsThenExactly)
{
    GraphWithHistory g;
    g.Capture(10); // the fade still runs
    const QImage before = g.graph.Picture();
    const int fade = g.graph.View().Fade();

    g.graph.resize(1100, 640);
    ASSERT_TRUE(g.graph.HistoryStretched());
    EXPECT_EQ(g.graph.View().Fade(), fade - 1) << "one redraw for the resize";
    const QImage stretched = g.graph.Picture();
    const int fadeAfterResize = g.graph.View().Fade();
    const int positionAfterResize = g.store.HistoryPosition();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.graph.HistoryStretched(); }, kPatienceMs)) << "settles on its own";
    EXPECT_EQ(g.graph.View().Fade(), fadeAfterResize) << "settling is no redraw";
    EXPECT_EQ(g.store.HistoryPosition(), positionAfterResize);

    const QImage settled = g.graph.Picture();
    const QImage fresh = g.DrawnAfresh();
    EXPECT_EQ(DifferentPixels(settled, fresh), 0) << "settled";
    EXPECT_GT(DifferentPixels(stretched, fresh), 0) << "the stand-in is not the exact drawing";
    EXPECT_EQ(DifferentPixelsOutside(stretched, fresh, g.PlotPixels()), 0)
        << "the scales and the margin are exact at once";

    // Back to the first size, and a capture while stretched: both exact at once.
    g.graph.resize(1200, 700);
    EXPECT_TRUE(g.graph.HistoryStretched());
    g.Capture(1);
    EXPECT_FALSE(g.graph.HistoryStretched());
    EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << "captured while stretched";
    EXPECT_NE(DifferentPixels(g.graph.Picture(), before), 0);
}

// A redraw that finds nothing changed keeps its picture; whatever did change shows at the next one.
TEST(BodeGraphHistoryLayer, EveryChangeShowsAtTheNextRedraw)
{
    GraphWithHistory g;
    g.Capture(5);
    const std::pair<const char*, std::function<void(GraphWithHistory&)>> changes[] = {
        {"nothing", [](GraphWithHistory&) {}},
        {"title", [](GraphWithHistory& h) { h.store.SetTitle(QStringLiteral("Response")); }},
        {"plot colour", [](GraphWithHistory& h) { h.store.SetGraphBackColor(RgbColour(250, 250, 210)); }},
        {"curve colour", [](GraphWithHistory& h) { h.store.SetCurveColor(0, RgbColour(0, 0, 0)); }},
        {"curve value", [](GraphWithHistory& h) { h.store.SetCurves(0, 250, 99); }},
        {"font",
         [](GraphWithHistory& h) {
             QFont larger = h.graph.font();
             larger.setPointSize(larger.pointSize() + 3);
             h.graph.setFont(larger);
         }},
    };
    for (const auto& [what, change] : changes) {
        const QImage before = g.graph.Picture();
        change(g);
        g.graph.Redraw();
        g.graph.SettleHistory(); // a larger font moves the plot's edges, which stretches the traces
        EXPECT_EQ(DifferentPixels(g.graph.Picture(), g.DrawnAfresh()), 0) << what;
        EXPECT_EQ(DifferentPixels(g.graph.Picture(), before) == 0, std::string(what) == "nothing") << what;
    }
}
