#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/EditAppearance.h"
#include "support/FakeLanguageTexts.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {
// A two-way box: a second-order high-pass at 45 Hz with a little baffle step and a gentle roll-off,
// its phase, and the impedance of a driver with its resonance at 40 Hz and a rising voice coil.
struct Response
{
    float level, phase, impedance;
};

Response SampleResponse(double f, double shift)
{
    const std::complex<double> s(0, f / 45.0);
    const std::complex<double> highPass = s * s / (s * s + s / 0.8 + 1.0);
    const std::complex<double> lowPass = 1.0 / (1.0 + std::complex<double>(0, f / 25000.0));
    const std::complex<double> h = highPass * lowPass * (1.0 + 0.4 * f / (f + 600.0));
    const double level = 84.0 + shift + 20 * std::log10(std::abs(h)) + 1.5 * std::sin(std::log(f) * 3.0);
    const double phase = std::arg(h) * 180.0 / M_PI;
    const double x = f / 40.0 - 40.0 / f;
    const double impedance = 6.2 + 0.0006 * f + (38.0 + 4 * shift) / std::sqrt(1 + 9 * x * x);
    return {static_cast<float>(level), static_cast<float>(phase), static_cast<float>(impedance)};
}

void WriteShiftedSampleCurves(BodeCurveStore& store, double shift)
{
    for (int i = 0; i <= 500; ++i) {
        const Response r = SampleResponse(store.Frequency(i), shift);
        store.SetCurves(0, i, r.level);
        store.SetCurves(1, i, r.phase);
        store.SetCurves(2, i, r.impedance);
    }
}
}

TEST(BodeGraphPicture, LevelPhaseAndImpedanceWithFadingHistory)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    BodeGraph graph(store, texts);
    graph.resize(800, 480);
    EditAppearance(store, [](BodeAppearance& look) { look.Title = QStringLiteral("Frequency response"); });
    store.CurveSet(0, "dB", 0, false, 50, 50, 1, 5, "Level", RgbColour(200, 0, 0), 0);
    store.CurveSet(1, "deg", 0, false, -180, 360, 5, 45, "Phase", RgbColour(0, 120, 0), 0);
    store.CurveSet(2, "ohm", 0, false, 0, 50, 5, 5, "Impedance", RgbColour(0, 0, 200), 0);
    for (int c = 0; c < 3; ++c) {
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
        store.SetCurveWidth(c, 2);
    }
    store.SetCurvePermanent(0, true);
    store.SetCurvePermanent(2, true);
    store.SetScaleCurve(0, 0);
    store.SetScaleCurve(1, 2);
    store.SetScaleCurve(2, 1);

    WriteShiftedSampleCurves(store, -6);
    store.ClearHistory(); // the oldest state, lightened the most
    for (int i = 0; i < 9; ++i)
        graph.Redraw();
    WriteShiftedSampleCurves(store, -3);
    store.SetCurvesChanged(true); // a newer state, half as light
    WriteShiftedSampleCurves(store, 0);
    store.SetCurvesChanged(true); // the current curves

    EXPECT_EQ(store.HistoryPosition(), 5); // two traces each of the two permanent curves, and the newest
    const QString path = QStringLiteral(TARVO_BINARY_DIR "/bode_graph.png");
    ASSERT_TRUE(graph.Picture().save(path));
    std::printf("picture: %s\n", qPrintable(path));
}
