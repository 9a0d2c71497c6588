// One full repaint of the polar graph at 600 x 800 pixels as the results window sets it up
// (-90 to 90 degrees, levels -24 to 6, spokes and 6-unit rings) on the radial gradient, with a
// directivity curve and all 20 history traces: layout, gradient, grid, labels, traces, curve.
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "graphs/polar/PolarGraph.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
void WriteLobe(PolarCurveStore& store, double width)
{
    for (int a = -90; a <= 90; ++a)
        store.SetCurves(0, a, static_cast<float>(85 - 30 * std::pow(std::sin(a * M_PI / 180), 2) * width));
}

void PolarGraphFullRepaint(benchmark::State& state)
{
    WidgetApplication();
    NoTexts texts;
    PolarCurveStore store(texts);
    PolarGraph graph(store, texts);
    graph.resize(600, 800);
    store.SetGridStyle(1);
    store.SetTitle(QStringLiteral("PolarGraph1"));
    store.SetAngleRange(180);
    store.SetAngleMin(-90);
    store.SetRMin(-24);
    store.SetRRange(30);
    store.SetBackColor(RgbColour(190, 205, 230));
    store.SetGradientBackground(true);
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    WriteLobe(store, 0.2);
    store.ClearHistory();
    for (int i = 1; i < PolarCurveStore::HistorySize; ++i) {
        WriteLobe(store, 0.2 + 0.1 * i);
        store.SetCurvesChanged(true);
    }
    if (store.HistoryPosition() != PolarCurveStore::HistorySize - 1)
        state.SkipWithError("the history ring is not full");
    for (auto _ : state) {
        graph.GraphPaint();
        benchmark::DoNotOptimize(graph.Picture().constBits());
    }
}
BENCHMARK(PolarGraphFullRepaint)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
} // namespace
