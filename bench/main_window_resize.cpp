// One resize of the main window with a three-way project open in the layout with the filter
// windows in a column at the left: the resize handled, the windows laid out again (filter windows
// moved, the results window sized, its tabs and graphs placed) and the whole main window repainted
// with every child. One frame is 16 ms.
#include "BenchProject.h"
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "app/WindowsRefreshOwner.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/EnvironmentIndex.h"
#include "engine/FilterResponse.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/UserFolders.h"
#include "platform/QtClipboard.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/WindowlessShell.h"
#include "shell/modLayout.h"
#include "widgets/SharedPictures.h"
#include "widgets/WindowsRefresh.h"

#include <QMainWindow>
#include <QMdiArea>

#include <benchmark/benchmark.h>

namespace {

void MainWindowResizeUntilLaidOutAndRepainted(benchmark::State& run)
{
    WidgetApplication();
    OpenThreeWayProject project;
    AppState& state = project.state;
    AcousticEngine& engine = project.engine;
    const NoTexts& texts = project.texts;
    state.Environment(EnvLayout) = Variant::Integer32(3);

    SharedPictures shared;
    WindowlessShell shell;
    NoDriverEditor drivers;
    QtClipboard clipboard;
    NoWindowsToRefresh noRefresh; // what the windows are handed: only the refresh below runs
    UserFolders folders(QStringLiteral("Tarvo"), QString(), [](int) { return QString(); });
    modLayout layout(state, [] { QCoreApplication::processEvents(); });
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    ResultsWindowOnDemand results(
        {state, engine, noRefresh, texts, shared, folders, shell, layout, shell, GraphHost{}});
    results.SetArea(area);
    engine.AttachResultsWindow(results);
    engine.AttachUndoImage(results);
    FilterWindowSet windows(state, engine, noRefresh, texts, shared, shell, layout, clipboard, drivers, area);
    engine.AttachFilterWindows(windows);
    for (int w = 0; w < 3; ++w)
        windows.Create(w);
    layout.Attach({&main, area, &windows, &results, [] { return TwipsSize{1920 * 15, 1080 * 15}; }, {}});
    main.resize(1200, 800);
    main.show();
    QCoreApplication::processEvents();
    WindowsRefreshOwner refresh(
        engine, [&results] { return results.Window(); }, layout);
    refresh.AggiornaFinestre(true, true);
    QCoreApplication::processEvents();

    int width = 1200;
    for (auto _ : run) {
        width = width == 1200 ? 1160 : 1200;
        main.resize(width, 800);
        QCoreApplication::processEvents();
        layout.DisponiFinestre(state.Environment(EnvLayout).ToInteger(), false);
        main.repaint();
    }
    windows.CloseAll();
}
BENCHMARK(MainWindowResizeUntilLaidOutAndRepainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
