// The Bode graph under the user's hand: one drag step over twelve shown curves, from the mouse
// event to the refreshed read-outs; and a repaint of a full-HD graph over 1000 history traces,
// each after a new value of a curve (a redraw that changes nothing keeps its last picture).
#include "BenchCurves.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "graphs/bode/BodeGraph.h"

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
    const int left = store.GraphX1() / 15 + 5;
    const int right = store.GraphX2() / 15 - 5;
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

// A graph of 1920 x 1080 pixels whose ring holds 1000 traces of four permanent curves.
struct FullHdGraphWithHistory
{
    QApplication& application = WidgetApplication();
    NoTexts texts;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    FullHdGraphWithHistory()
    {
        graph.resize(1920, 1080);
        graph.show();
        FillWavyCurves(store, 4);
        for (int k = 0; k < 1000; ++k) {
            const int c = k % 4;
            for (int i = 0; i <= 500; ++i)
                store.SetCurves(c, i, store.Curves(c, i) + 0.01f);
            store.CaptureCurve(c);
        }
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
