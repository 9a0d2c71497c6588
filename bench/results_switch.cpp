// One click on a curve-family switch of the results window, as the user clicks it: the flag
// written, every way reloaded and recomputed (filters, responses, totals, impedance, room field
// when shown, polar diagram), and the four graphs redrawn and painted on screen. One frame is 16 ms.
#include "BenchProject.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/UserFolders.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "platform/QtClipboard.h"
#include "results/frmGrafici.h"
#include "shell/WindowlessShell.h"
#include "support/WindowPeer.h"
#include "widgets/SharedPictures.h"
#include "widgets/WindowsRefresh.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

void ResultsSwitchClickUntilGraphsRepainted(benchmark::State& run)
{
    WidgetApplication();
    OpenThreeWayProject project;
    AppState& state = project.state;
    AcousticEngine& engine = project.engine;
    const NoTexts& texts = project.texts;

    SharedPictures shared;
    WindowlessShell shell;
    NoDriverEditor drivers;
    QtClipboard clipboard;
    NoWindowsToRefresh noRefresh;
    FilterWindowSet windows(state, engine, noRefresh, texts, shared, shell, shell, clipboard, drivers, nullptr);
    engine.AttachFilterWindows(windows);
    for (int w = 0; w < 3; ++w)
        windows.Create(w);
    // No settings folder: the graphs keep their set-up and no preset file is read or written.
    UserFolders folders(QStringLiteral("Tarvo"), QString(), [](int) { return QString(); });
    frmGrafici results({state, engine, noRefresh, texts, shared, folders, shell, shell, shell, GraphHost{}});
    results.resize(1200, 900);
    results.show();
    RicalcolaTutto(engine, true);
    // All four graphs on screen at once, as with the polar graph in a window of its own.
    ControlsOf(results).picTabPanel[1]->show();
    results.BodeGraph1(2).show();
    QWidget* graphs[] = {&results.BodeGraph1(0), &results.BodeGraph1(1), &results.BodeGraph1(2),
                         &results.pgrpVerticale()};

    for (auto _ : run) {
        ControlsOf(results).chkFlagPavimento->click();
        for (QWidget* graph : graphs)
            graph->repaint();
    }
}
BENCHMARK(ResultsSwitchClickUntilGraphsRepainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
