// One full redraw of a Bode graph at its default size (800 x 480 pixels) with all 20 curves
// enabled and shown: layout, scales, grid, curves, labels, painted into the graph's picture. Each
// follows a new value of a curve: a redraw that changes nothing keeps its last picture.
#include "BenchCurves.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "graphs/bode/BodeGraph.h"

#include <benchmark/benchmark.h>

namespace {
void BodeGraphFullRedraw(benchmark::State& state)
{
    WidgetApplication();
    NoTexts texts;
    BodeCurveStore store(texts);
    BodeGraph graph(store, texts);
    graph.resize(graph.sizeHint());
    FillWavyCurves(store, BodeCurveStore::NumberOfCurves);
    store.SetScaleCurve(0, 0);
    store.SetScaleCurve(1, 1);
    store.SetScaleCurve(2, 2);
    CurveNudge nudge(store);
    if (!NudgedRedrawPaints(graph, nudge))
        state.SkipWithError("a moved curve painted nothing");
    for (auto _ : state) {
        nudge();
        graph.Redraw();
        benchmark::DoNotOptimize(graph.Picture().constBits());
    }
}
BENCHMARK(BodeGraphFullRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}
