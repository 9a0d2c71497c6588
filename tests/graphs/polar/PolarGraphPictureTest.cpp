/*
 * Draws whole diagrams into the graph's picture and judges the pixels, with no printing and no
 * dialog. Each test fills a store with curve 0, and SetCurvesChanged(true) tells it that a set of
 * values is complete. The graph built on that store then offers the result through Picture(). Two
 * tests also save the picture as a PNG in the build folder for a person to look at. The last one
 * compares a graph on a hidden page with one in a window of its own.
 */
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/store/PolarPlot.h"
#include "support/FakeLanguageTexts.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The vertical directivity of a 17 cm piston at the given frequency, in dB, 85 on its axis.
float PistonLevel(double frequency, int angle)
{
    // Wave number times radius, with sound at 343 m/s and half of 17 cm as 0.085 m. At 1000 Hz
    // this gives about 1.56.
    const double ka = 2 * M_PI * frequency / 343.0 * 0.085;
    const double x = ka * std::sin(std::abs(angle) * M_PI / 180);
    // On the axis x is 0 and the quotient would be 0/0, so its limit 1 is used, which leaves
    // exactly 85 dB there.
    const double d = x < 1e-9 ? 1.0 : 2 * std::cyl_bessel_j(1, x) / x;
    // The side lobes alternate in sign, hence the absolute value. At a null the floor of 1e-6
    // stands for -120 dB, so the level ends at -35 instead of minus infinity.
    return static_cast<float>(85 + 20 * std::log10(std::max(std::abs(d), 1e-6)));
}

// Writes one level per whole degree into curve 0, both ends included, so -90 to 90 makes 181
// writes. Reporting the finished set is left to the caller.
void WriteDirectivity(PolarCurveStore& store, double frequency, int from, int to)
{
    for (int a = from; a <= to; ++a)
        store.SetCurves(0, a, PistonLevel(frequency, a));
}

void ShowCurve0(PolarCurveStore& store, GraphColour colour)
{
    store.SetCurveColor(0, colour);
    store.SetCurveWidth(0, 2);
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
}

TEST(PolarGraphPicture, ResultsWindowDirectivityWithFiveTraces)
{
    FakeLanguageTexts texts;
    PolarCurveStore store(texts);
    PolarGraph graph(store, texts);
    graph.resize(600, 800);
    // White for the plot (0xFFFFFF), then two greys for the grid, 0x999999 and the lighter
    // 0xCCCCCC.
    store.SetGraphBackColor(16777215);
    store.SetGridColor(10066329);
    store.SetGridFineColor(13421772);
    store.SetGridStyle(1);
    store.SetTitleColor(RgbColour(0, 0, 221));
    store.SetTitle(QStringLiteral("Vertical directivity"));
    store.SetAngleRange(180);
    store.SetAngleMin(-90);
    // The rim follows from the two values: -24 + 30 = 6.
    store.SetRMin(-24);
    store.SetRRange(30);
    ShowCurve0(store, RgbColour(0, 0, 128));

    const double frequencies[] = {1000, 1600, 2500, 4000, 6300, 10000};
    WriteDirectivity(store, frequencies[0], -90, 90);
    // The 1000 Hz set is written before the history is cleared. The loop then reports one set for
    // each of the five remaining frequencies, which is where the expected position 5 comes from.
    store.ClearHistory();
    for (int i = 1; i < 6; ++i) {
        WriteDirectivity(store, frequencies[i], -90, 90);
        store.SetCurvesChanged(true);
    }
    EXPECT_EQ(store.HistoryPosition(), 5);
    // The on-axis value is the greatest of every set, as the piston's ratio is 1 there and smaller
    // elsewhere.
    EXPECT_EQ(store.Reference(), 85.0f);

    const QString path = QStringLiteral(TARVO_BINARY_DIR "/polar_results.png");
    ASSERT_TRUE(graph.Picture().save(path));
    std::printf("picture: %s\n", qPrintable(path));
}

TEST(PolarGraphPicture, FullCircleWithTheGradient)
{
    FakeLanguageTexts texts;
    PolarCurveStore store(texts);
    PolarGraph graph(store, texts);
    graph.resize(600, 800);
    store.SetTitle(QStringLiteral("Full circle"));
    store.SetBackColor(RgbColour(190, 205, 230));
    store.SetGraphBackColor(RgbColour(255, 255, 255));
    store.SetGradientBackground(true);
    store.SetGridStyle(1);
    store.SetRMin(50);
    store.SetRRange(40);
    store.SetReference(86); // the maximum four units inside the rim
    ShowCurve0(store, RgbColour(180, 0, 0));
    // The levels run from 90 at 0 degrees down to 70 at 180, and 0 and 360 get the same value, so
    // the trace closes.
    for (int a = 0; a <= 360; ++a)
        store.SetCurves(0, a, static_cast<float>(80 + 10 * std::cos(a * M_PI / 180)));
    store.SetCurvesChanged(true);

    // Between the rings and spokes: the plot colour near the centre, the control's near the rim.
    const PolarPlot plot = PolarPlot::Of(store.Settings());
    const TwipsScale twips = graph.Twips();
    // Reads the colour where a level lies on the 5 degree ray. The plot is laid out in twips and
    // the picture in pixels, so the point is converted last.
    auto pixel = [&](float level) {
        const float r = LevelToRadius(level, 50, 90, plot.Radius);
        return graph.Picture().pixelColor(twips.RoundToPixelsX(plot.PolarToX(r, 5)),
                                          twips.RoundToPixelsY(plot.PolarToY(r, 5)));
    };
    // Level 53 lies (53 - 50) / 40 = 0.075 of the way out, so red is 255 - 0.075 * 65, about 250.
    EXPECT_NEAR(pixel(53).red(), 250, 2);
    EXPECT_NEAR(pixel(53).blue(), 255, 2);
    // Level 89 lies 0.975 of the way out, so red is 255 - 0.975 * 65, about 192, and green 255 -
    // 0.975 * 50, about 206.
    EXPECT_NEAR(pixel(89).red(), 192, 2);
    EXPECT_NEAR(pixel(89).green(), 206, 2);

    const QString path = QStringLiteral(TARVO_BINARY_DIR "/polar_gradient.png");
    ASSERT_TRUE(graph.Picture().save(path));
    std::printf("picture: %s\n", qPrintable(path));
}

} // namespace

// A diagram on a page its window keeps hidden (a tab not shown) is drawn only when the page shows,
// and then as a diagram drawn all along, a window of its own, shows it.
TEST(PolarGraphPicture, ADiagramOutOfSightIsDrawnWhenItShows)
{
    FakeLanguageTexts texts;
    PolarCurveStore hiddenStore(texts);
    PolarCurveStore shownStore(texts);
    QWidget window;
    QWidget* page = new QWidget(&window);
    // Declared after the window, so it is destroyed first and leaves its page by itself. In the
    // other order the window would delete its page, and the page would delete this object on the
    // stack.
    PolarGraph hidden(hiddenStore, texts, page);
    PolarGraph shown(shownStore, texts);
    window.resize(600, 800);
    page->resize(600, 800);
    // A child hidden explicitly stays hidden when its window is shown.
    page->hide();
    window.show();
    // Both graphs get the same size and the same writes, which is what allows the exact comparison
    // of pictures at the end.
    for (PolarGraph* graph : {&hidden, &shown}) {
        graph->resize(600, 800);
        PolarCurveStore& store = graph->Store();
        store.SetTitle(QStringLiteral("Vertical directivity"));
        ShowCurve0(store, RgbColour(0, 0, 128));
        WriteDirectivity(store, 2500, -180, 180);
        store.SetCurvesChanged(true);
    }
    EXPECT_TRUE(hidden.Picture().isNull()) << "drawn out of sight";

    page->show();
    shown.show();
    // Two null pictures would compare equal, so the comparison means something only after this
    // check.
    ASSERT_FALSE(hidden.Picture().isNull());
    EXPECT_EQ(hidden.Picture(), shown.Picture());
}
