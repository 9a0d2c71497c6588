// One Up step in a filter window's value box, as the user presses the key: the box's new value,
// the way written back and recomputed (filter, response, totals, impedance, polar diagram), and the
// four graphs of the results window redrawn and painted on screen. One frame is 16 ms.
#include "BenchProject.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "platform/QtClipboard.h"
#include "shell/WindowlessShell.h"
#include "support/WindowPeer.h"
#include "widgets/SharedPictures.h"
#include "widgets/WindowsRefresh.h"

#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

// Sets only the visible flag, for curves 0 to 15; whether a curve is enabled is left as the engine
// set it.
void ShowCurves(BodeCurveStore& store)
{
    for (int c = 0; c < 16; ++c)
        store.SetCurveVisible(c, true);
}

// Builds the engine, graphs and filter windows by hand, proves with one probe key that a step
// reaches the project, then times a key press plus the painting of four graphs. The setup lies
// outside the timed loop.
void FilterWindowUpStepUntilGraphsRepainted(benchmark::State& run)
{
    WidgetApplication();
    NoTexts texts;
    NoReports reporter;
    AppState state;
    EngineCore core(state, reporter, texts);
    AcousticEngine& engine = core.Engine;
    NuovoProgetto(engine);
    DesignThreeWays(state, reporter);
    // The transfer table gets its size before the geometry chain computes over the project.
    DimensionaTrasferimento(state, core.Response);
    GeometryChain(engine);

    // The graphs draw from the engine's own stores, so what a step recomputes is what the next
    // repaint shows.
    BodeGraph response(core.Response, texts), impedance(core.Impedance, texts), fine(core.FineResponse, texts);
    PolarGraph polar(core.VerticalPolar, texts);
    for (BodeCurveStore* store : {&core.Response, &core.Impedance, &core.FineResponse})
        ShowCurves(*store);
    core.VerticalPolar.SetCurveVisible(0, true);
    QWidget* graphs[] = {&response, &impedance, &fine, &polar};
    for (QWidget* graph : graphs) {
        graph->resize(800, 480);
        // Qt's repaint() does nothing on a hidden widget, so an unshown graph would drop out of
        // the measured time.
        graph->show();
    }

    SharedPictures shared;
    WindowlessShell shell;
    NoDriverEditor drivers;
    QtClipboard clipboard;
    NoWindowsToRefresh noRefresh;
    FilterWindowSet windows(state, engine, noRefresh, texts, shared, shell, shell, clipboard, drivers, nullptr);
    engine.AttachFilterWindows(windows);
    // The flag is up only while the three windows get their way numbers, and down again before the
    // curves are computed and keys are sent.
    state.AggiornamentoInCorso = true;
    for (int w = 0; w < 3; ++w)
        ControlsOf(*windows.Create(w)).txtIndex.setText(QString::number(w));
    state.AggiornamentoInCorso = false;
    CalcolaCurve(engine, -1, true);

    frmFiltro& window = *windows.FinestraFiltro(1);
    window.show();
    ValueBox* box = ControlsOf(window).txtZ[1];
    // The text before the probe is the reference: a step counts as arrived only if the box shows
    // something else and the project is marked modified. Otherwise the loop would time keys that
    // change nothing, so the run is skipped with an error.
    const QString designed = box->ShownText();
    QKeyEvent probe(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(box, &probe);
    if (designed.isEmpty() || box->ShownText() == designed || !state.ProgettoModificato)
        run.SkipWithError("the step did not reach the way");
    // Takes the probe's Up step back, because the loop begins with Up as well: the keys run Up,
    // Down, then Up, Down and so on.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &back);

    bool up = true;
    for (auto _ : run) {
        // Up and Down in turn, so that the value stays where the design put it.
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
        // repaint() paints before it returns, whereas update() would only queue the work for an
        // event loop that this loop never runs.
        for (QWidget* graph : graphs)
            graph->repaint();
        up = !up;
    }
}
BENCHMARK(FilterWindowUpStepUntilGraphsRepainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
