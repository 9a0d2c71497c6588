// The polar graph under the user's hand: one drag step over four shown curves, from the mouse
// event to the moved cursor line and the refreshed read-outs.
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "graphs/polar/PolarGraph.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
void PolarGraphDragStep(benchmark::State& state)
{
    WidgetApplication();
    NoTexts texts;
    PolarCurveStore store(texts);
    PolarGraph graph(store, texts);
    graph.resize(600, 800);
    store.SetAngleRange(180);
    store.SetAngleMin(-90);
    for (int c = 0; c < PolarCurveStore::NumberOfCurves; ++c) {
        for (int a = -90; a <= 90; ++a)
            store.SetCurves(c, a, static_cast<float>(80 - c - 20 * std::pow(std::sin(a * M_PI / 180), 2)));
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
    }
    store.SetCurvesChanged(true);
    graph.ShowCursorPanel();
    // Around the plot centre on a circle of half the radius, one degree a step.
    const PolarGraphSettings& s = store.Settings();
    int angle = -90;
    for (auto _ : state) {
        angle = angle >= 90 ? -90 : angle + 1;
        const double r = angle * M_PI / 180;
        const QPointF at((s.PlotCenterX + s.PlotRadius / 2 * std::cos(r)) / 15,
                         (s.PlotCenterY - s.PlotRadius / 2 * std::sin(r)) / 15);
        QMouseEvent move(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&graph, &move);
    }
    benchmark::DoNotOptimize(store.CursorAngle());
}
BENCHMARK(PolarGraphDragStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
