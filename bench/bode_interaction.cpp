// The Bode graph under the user's hand: one drag step over twelve shown curves, from the mouse
// event to the refreshed read-outs; and a repaint of a full-HD graph over 1000 history traces,
// each after a new value of a curve (a redraw that changes nothing keeps its last picture).
#include "BenchCurves.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/FontTextMeasure.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {
void BodeGraphDragStep(benchmark::State& state)
{
    WidgetApplication();
    NoTexts texts;
    BodeCurveStore store(texts);
    BodeGraph graph(store, texts);
    graph.resize(graph.sizeHint());
    FillWavyCurves(store, 12);
    graph.Redraw();
    graph.ShowCursorPanel();
    const int left = graph.View().GraphX1() / 15 + 5;
    const int right = graph.View().GraphX2() / 15 - 5;
    int x = left;
    for (auto _ : state) {
        x = x >= right ? left : x + 1;
        const QPointF at(x, 200);
        QMouseEvent move(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&graph, &move);
    }
    benchmark::DoNotOptimize(store.CursorX());
}
BENCHMARK(BodeGraphDragStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Fills the ring of a store with 1000 traces of its first four curves, made permanent, by the state
// steps of redraws on a view of its own, which paint nothing.
int FillRingWithTraces(BodeCurveStore& store)
{
    FillWavyCurves(store, 4);
    BodeView filling;
    const FontTextMeasure measure(QFont(), TwipsScale::FromDpi(96, 96));
    for (int c = 0; c < 4; ++c)
        store.SetCurvePermanent(c, true);
    for (int k = 0; k < 250; ++k) {
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= 500; ++i)
                store.SetCurves(c, i, store.Curves(c, i) + 0.01f);
        store.SetCurvesChanged(true);
        PrepareRedraw(store, filling, measure, 28800, 16200);
    }
    return store.HistoryPosition() + 1;
}

// A graph of 1920 x 1080 pixels whose ring holds 1000 traces of four permanent curves.
struct FullHdGraphWithHistory
{
    QApplication& application = WidgetApplication();
    NoTexts texts;
    BodeCurveStore store{texts};
    int traces = FillRingWithTraces(store); // before the graph, so that no capture paints
    BodeGraph graph{store, texts};

    FullHdGraphWithHistory()
    {
        graph.resize(1920, 1080);
        graph.show();
        graph.Redraw();
    }
};

void BodeGraphRepaintOverHistory(benchmark::State& state)
{
    FullHdGraphWithHistory fixture;
    CurveNudge nudge(fixture.store);
    const int traces = fixture.store.HistoryPosition();
    if (!NudgedRedrawPaints(fixture.graph, nudge))
        state.SkipWithError("a moved curve painted nothing");
    for (auto _ : state) {
        nudge();
        fixture.graph.Redraw();
        benchmark::DoNotOptimize(fixture.graph.Picture().constBits());
    }
    if (fixture.store.HistoryPosition() != traces)
        state.SkipWithError("the repaints captured traces");
}
BENCHMARK(BodeGraphRepaintOverHistory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same graph resized back and forth by one pixel, each size left to rest: the traces are
// drawn anew every time.
void BodeGraphResizeOverHistory(benchmark::State& state)
{
    FullHdGraphWithHistory fixture;
    int k = 0;
    for (auto _ : state) {
        fixture.graph.resize(1920, 1080 - (++k % 2));
        fixture.graph.SettleHistory();
        benchmark::DoNotOptimize(fixture.graph.Picture().constBits());
    }
}
BENCHMARK(BodeGraphResizeOverHistory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
