/*
 * Draws graphs without showing them and judges the result by the pixels of their picture. A test
 * fills curves in the store, changes the look, then asks for a redraw or reports changed curves,
 * and turns positions of the view, in twips, into pixels to look at. Curves are red in these
 * tests, so red where it should not be means a line that left its place. The language texts carry
 * a hook through which a test can run code in the middle of a redraw.
 */
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/EditAppearance.h"
#include "support/FakeLanguageTexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Language texts that run host code at every lookup, as a host's handler may during a redraw.
class HookedTexts : public FakeLanguageTexts
{
public:
    std::function<void()> OnLookup;
    QString LanguageString(int index) const override
    {
        // Calling an empty function object would throw, so a test without a hook passes straight
        // through. Work in the hook that leads to another redraw comes back here, so a hook has to
        // stop itself.
        if (OnLookup)
            OnLookup();
        return FakeLanguageTexts::LanguageString(index);
    }
};

// Lets slightly blended edge pixels pass but not faint ones: red mixed half with white is about
// 255, 128, 128 and does not count.
bool IsRed(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

class BodeGraphScreen : public ::testing::Test
{
protected:
    HookedTexts texts;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    BodeGraphScreen() { graph.resize(400, 300); }

    // Fills all 501 points with one level. It does not report the change; the caller does that
    // after its last edit, so the graph captures and draws the finished curve.
    void ShowCurve(int c, float value, GraphColour colour)
    {
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(c, i, value);
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
        store.SetCurveColor(c, colour);
    }
    // The view and the curve coordinates are in twips; rounding goes through the graph's own
    // conversion so that the tests look at the pixels it draws on.
    QPoint Pixel(std::int32_t x, std::int32_t y) const
    {
        return {graph.Twips().RoundToPixelsX(x), graph.Twips().RoundToPixelsY(y)};
    }
    QRgb At(QPoint p) const { return graph.Picture().pixel(p); }
};
}

TEST_F(BodeGraphScreen, CurvesAreClippedAtThePlotEdges)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 0; });
    ShowCurve(0, 75, RgbColour(255, 0, 0));
    // Two plateaus off the scale, one at 120 and one at 20, with the curve at 75 around them, so
    // the line leaves the plot at the top and at the bottom.
    for (int i = 200; i <= 300; ++i)
        store.SetCurves(0, i, 120); // above the top of the 50..100 dB scale
    for (int i = 330; i <= 350; ++i)
        store.SetCurves(0, i, 20); // below the bottom
    store.SetCurvesChanged(true);

    const QImage& picture = graph.Picture();
    const QPoint topLeft = Pixel(graph.View().GraphX1(), graph.View().GraphY1());
    const QPoint bottomRight = Pixel(graph.View().GraphX2(), graph.View().GraphY2());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // One pixel is allowed at the left and right, where the line's width may reach past
            // its end points; none is allowed above or below.
            const bool outside = y < topLeft.y() || y > bottomRight.y() || x < topLeft.x() - 1
                || x > bottomRight.x() + 1;
            if (outside) {
                ASSERT_FALSE(IsRed(picture.pixel(x, y))) << x << "," << y;
            }
        }
    // While above the top, nothing is drawn inside nor along the edge; the frame shows there.
    const int x250 = Pixel(graph.View().PointX(store, 250), 0).x();
    // Point 250 is the middle of the high plateau. A curve held at the limit instead of being cut
    // would run along the top edge and show up in this column.
    for (int y = topLeft.y(); y < bottomRight.y(); ++y)
        ASSERT_FALSE(IsRed(picture.pixel(x250, y))) << y;
    EXPECT_EQ(At({x250, topLeft.y()}), qRgb(0, 0, 0));
    const int x340 = Pixel(graph.View().PointX(store, 340), 0).x();
    EXPECT_EQ(At({x340, bottomRight.y()}), qRgb(0, 0, 0));
    // Inside the curve is drawn at its level, and the climb reaches the top edge.
    EXPECT_TRUE(IsRed(At(Pixel(graph.View().PointX(store, 150), graph.View().YCoord(store, 0, 150)))));
    bool reachesTop = false;
    // Between points 199 and 200 the curve climbs from 75 to 120 and passes 100 a little over
    // halfway, so one of these columns must be red just under the frame.
    for (int x = Pixel(graph.View().PointX(store, 199), 0).x(); x <= Pixel(graph.View().PointX(store, 200), 0).x(); ++x)
        reachesTop = reachesTop || IsRed(picture.pixel(x, topLeft.y() + 1));
    EXPECT_TRUE(reachesTop);
}

TEST_F(BodeGraphScreen, CurvesAreDrawnWithSolidLinesWhateverTheirStoredStyle)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 0; });
    ShowCurve(0, 75, RgbColour(255, 0, 0));
    store.SetCurveStyle(0, 2);
    store.SetCurvesChanged(true);
    const int row = Pixel(0, graph.View().YCoord(store, 0, 250)).y();
    // The curve is level, so one row is enough. A gap of a dashed line would show as a column
    // without red.
    for (int x = Pixel(graph.View().PointX(store, 150), 0).x(); x <= Pixel(graph.View().PointX(store, 350), 0).x(); ++x)
        ASSERT_TRUE(IsRed(At({x, row}))) << x;
}

TEST_F(BodeGraphScreen, GradientShadesThePlotOnlyInsideTheFrame)
{
    EditAppearance(store, [](BodeAppearance& look) {
        look.BackColor = RgbColour(100, 100, 100);
        look.GraphBackColor = RgbColour(255, 255, 255);
        look.GradientBackground = true;
        look.GridStyle = 0;
    });
    graph.Redraw();
    const QPoint topLeft = Pixel(graph.View().GraphX1(), graph.View().GraphY1());
    const QPoint bottomRight = Pixel(graph.View().GraphX2(), graph.View().GraphY2());
    const QPoint centre = (topLeft + bottomRight) / 2;
    // The shading runs from the plot's colour in the middle to the control's colour at the
    // corners.
    EXPECT_GT(qRed(At(centre)), 245);
    EXPECT_EQ(At(topLeft + QPoint(3, 3)), qRgb(100, 100, 100)); // corners keep the control colour
    // Halfway to the right edge the value should lie well between 100 and 255; the limits 150 and
    // 220 leave room for the exact shape of the gradient.
    const int halfway = qRed(At({(centre.x() + bottomRight.x()) / 2, centre.y()}));
    EXPECT_GT(halfway, 150);
    EXPECT_LT(halfway, 220);

    // Without the frame there is no shading at all, so even the middle has the control's colour.
    EditAppearance(store, [](BodeAppearance& look) { look.BorderVisible = false; });
    graph.Redraw();
    EXPECT_EQ(At(centre), qRgb(100, 100, 100));
}

TEST_F(BodeGraphScreen, NoPaintDropsOneRedraw)
{
    graph.Redraw();
    const QPoint corner(2, 2);
    EditAppearance(store, [](BodeAppearance& look) { look.BackColor = RgbColour(0, 0, 255); });
    store.SetNoPaint(true);
    graph.Redraw();
    // Still the white of the first redraw: neither the edited look nor the dropped redraw has
    // painted.
    EXPECT_EQ(At(corner), qRgb(255, 255, 255));
    // The flag is used up by the redraw it stops, so the next one paints without the caller
    // resetting it.
    EXPECT_FALSE(store.NoPaint());
    graph.Redraw();
    EXPECT_EQ(At(corner), qRgb(0, 0, 255));
}

TEST_F(BodeGraphScreen, CurvesReportedLateInARedrawAreDrawnAndCapturedByOneMore)
{
    ShowCurve(0, 60, RgbColour(255, 0, 0));
    store.SetCurvePermanent(0, true);
    texts.texts[205] = QStringLiteral("Properties");
    bool reported = false;
    texts.OnLookup = [&] {
        // The texts are looked up again by the redraw that follows. Without this stop each one
        // would report curves anew and call for yet another.
        if (reported)
            return;
        reported = true;
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(0, i, 90);
        // Reported while a redraw is running, after the curve was set up at 60.
        store.SetCurvesChanged(true);
    };
    graph.Redraw();
    EXPECT_TRUE(reported);
    // Position 0 means a single trace, and its value of 90 shows that it was taken from the late
    // values, not from the 60 the redraw began with.
    EXPECT_EQ(store.HistoryPosition(), 0);
    EXPECT_EQ(store.HistoryEntry(0).Values[0], 90.0f);
    EXPECT_TRUE(IsRed(At(Pixel(graph.View().PointX(store, 250), graph.View().YCoord(store, 0, 250)))));
    // The tooltip is text 205 with three dots added.
    EXPECT_EQ(graph.ToolboxTooltip(BodeGraph::PropertiesButton), "Properties...");
}

TEST_F(BodeGraphScreen, ClearHistoryRedrawsAndThenTellsTheHost)
{
    QSignalSpy cleared(&graph, &BodeGraph::HistoryCleared);
    // The test calls no Redraw itself; the store's request is what makes the graph draw.
    store.ClearHistory();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(graph.RedrawDone());
    EXPECT_EQ(graph.View().Fade(), 20);
}

TEST_F(BodeGraphScreen, CurvesAndTracesStayInsideThePlotWhenTheDrawnRangeReachesPastTheAxis)
{
    // The order of the setters is part of the case. One decade from 200 Hz ends at 2 kHz and one
    // from 2 Hz ends at 20 Hz, while the pen range starts out as 20 to 20000 Hz.
    struct Case
    {
        const char* name;
        std::function<void(BodeCurveStore&)> axis;
    };
    const Case cases[] = {
        {"one decade, then from 200 Hz",
         [](BodeCurveStore& s) {
             s.SetxRange(1);
             s.SetxMin(200);
         }},
        {"from 2 Hz, then one decade",
         [](BodeCurveStore& s) {
             s.SetxMin(2);
             s.SetxRange(1);
         }},
        {"pen range 20 to 20",
         [](BodeCurveStore& s) {
             s.SetPenDown(20);
             s.SetPenUp(20);
         }},
    };
    for (const Case& c : cases) {
        // Sets the store up again for each case, which is why the look, the curve and its
        // permanence are given anew below.
        store.Graph_Init();
        EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 0; });
        ShowCurve(0, 75, RgbColour(255, 0, 0));
        store.SetCurvePermanent(0, true);
        c.axis(store);
        store.SetCurvesChanged(true);
        store.SetCurvesChanged(true); // a second redraw draws the first one's trace as well
        const QImage& picture = graph.Picture();
        const QPoint topLeft = Pixel(graph.View().GraphX1(), graph.View().GraphY1());
        const QPoint bottomRight = Pixel(graph.View().GraphX2(), graph.View().GraphY2());
        // Counted instead of asserted pixel by pixel, so a failing case is named once and the
        // others still run. No margin is allowed at the sides here, unlike in the clipping test.
        int outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((x < topLeft.x() || x > bottomRight.x() || y < topLeft.y() || y > bottomRight.y())
                    && IsRed(picture.pixel(x, y)))
                    ++outside;
        EXPECT_EQ(outside, 0) << c.name;
    }
}
