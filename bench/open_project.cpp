// A silent open of a three-way QMT project with the real filter and results windows (offscreen):
// read, install, reload and lay out the windows, recompute every curve.
#include "SilentServices.h"
#include "WidgetApplication.h"
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/ProjectOperations.h"
#include "files/FileChooser.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "files/QmtProjectFile.h"
#include "files/UserFolders.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/ProjectFlowServices.h"
#include "files/ui/ProjectNamePlate.h"
#include "platform/ModalPresenter.h"
#include "platform/QtClipboard.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/ProjectWindowsOnScreen.h"
#include "shell/WindowlessShell.h"
#include "widgets/SharedPictures.h"
#include "widgets/WindowsRefresh.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One object for every service that could stop an open to wait for a user. Questions get no, the
// file chooser gives an empty name, menus give no action, dialogs return 0 as if rejected, and no
// driver editor is made.
struct Quiet : MessageBoxService, PointerControl, FileChooser, ModalPresenter, ProjectNamePlate, DriverEditorFactory
{
    Answer Show(const QString&, Icon, Buttons) override { return Answer::Ok; }
    bool AskYesNo(const QString&) override { return false; }
    void Beep() override {}
    void SetWait() override {}
    void SetDefault() override {}
    QString Choose(Mode, const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QAction* PopUp(QMenu&, QPoint) override { return nullptr; }
    int RunModal(QDialog&) override { return 0; }
    void SetText(const QString&) override {}
    std::unique_ptr<DriverEditorWindow> Create() override { return nullptr; }
};

void SilentOpenOfAThreeWayQmtProject(benchmark::State& run)
{
    // The application comes before the pictures, clipboard and windows that need it. Locals are
    // destroyed in reverse order, so the windows go before the state, engine and services they
    // were handed.
    WidgetApplication();
    QTemporaryDir home;
    AppState state;
    NoTexts texts;
    NoReports reports;
    EngineCore core{state, reports, texts};
    AcousticEngine& engine = core.Engine;
    // Does nothing, so no events are handled through it in the middle of a timed open.
    engine.Yield = [] {};
    // Whatever folder is asked for by number, the answer is the temporary one, with the slash at
    // its end.
    UserFolders folders(QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo"),
                        [&home](int) { return home.path() + '/'; });
    folders.CaricaPercorsi(QStringLiteral("Crossovers"));
    Quiet quiet;
    SharedPictures pictures;
    WindowlessShell shell;
    QtClipboard clipboard;
    ImportChoice choice;
    NoWindowsToRefresh noRefresh;
    ResultsWindowOnDemand results(
        {state, engine, noRefresh, texts, pictures, folders, shell, shell, shell, GraphHost{}});
    // The shell is passed where the main window resize benchmark passes its modLayout, and there
    // is no MDI area.
    FilterWindowSet windows(state, engine, noRefresh, texts, pictures, shell, shell, clipboard, quiet, nullptr);
    engine.AttachFilterWindows(windows);
    engine.AttachResultsWindow(results);
    engine.AttachUndoImage(results);
    DimensionaTrasferimento(state, core.Response);
    ProjectWindowsOnScreen projectWindows(engine, windows, results);
    // The same quiet object fills several places, each taking the base class it needs.
    ProjectFlowServices s{{state, texts, quiet, quiet},
                          quiet,
                          engine,
                          noRefresh,
                          projectWindows,
                          shell,
                          quiet,
                          folders,
                          pictures,
                          quiet,
                          nullptr,
                          choice};

    NuovoProgetto(engine);
    // Way 0 gets the high-pass, way 1 the band-pass and way 2 the low-pass filter. The table has
    // three entries, so WayCount must not be larger.
    const int kinds[3] = {FilterHighPass, FilterBandPass, FilterLowPass};
    for (int16_t w = 0; w < WayCount; ++w) {
        AltoparlanteIdeale(engine, w);
        state.ProgettoCorrente.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds[w]));
        state.ProgettoCorrente.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
        // Comes last for each way, after its driver, filter type and alignment are set in the
        // project.
        ProgettaFiltro(state, reports, w);
    }
    const QString path = home.filePath("three-way.qmt");
    if (!SalvaQMT(s.files, path, state.ProgettoCorrente)) {
        run.SkipWithError("the project could not be written");
        return;
    }
    for (auto _ : run) {
        // A fresh copy of the name for each pass, so whatever the open does to it cannot reach the
        // next. Each pass after the first opens the file over the same project.
        QString opened = path;
        benchmark::DoNotOptimize(ApriProgetto(s, opened, true));
    }
    results.Unload();
}
// Each repetition runs the whole function again, with its own untimed setup and saved file; only
// the statistics over the five are printed.
BENCHMARK(SilentOpenOfAThreeWayQmtProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
