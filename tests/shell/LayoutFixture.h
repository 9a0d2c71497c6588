/*
 * Fixture for layout tests that run against real Qt windows instead of bare geometry. The
 * constructor designs three filters in a test engine, attaches the results and filter windows, and
 * only then connects the layout and shows the main window. Tests change the size or the screen,
 * let the layout run, and compare positions in twips, the unit that the layout calculates in.
 */
#pragma once
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/EnvironmentIndex.h"
#include "engine/FilterSynthesis.h"
#include "engine/ProjectOperations.h"
#include "files/UserFolders.h"
#include "platform/QtClipboard.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/WindowlessShell.h"
#include "shell/modLayout.h"
#include "support/Patience.h"
#include "support/RecordingRefresh.h"
#include "support/TestEngine.h"
#include "widgets/SharedPictures.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Stands in where the filter windows require a factory; it yields no editor window, so a test must
// not rely on one opening.
struct NoDriverEditors : DriverEditorFactory
{
    std::unique_ptr<DriverEditorWindow> Create() override { return nullptr; }
};

// A shown main window with its area, the results window and the three filter windows of an open
// three-way project, arranged by the layout. Each yield of the layout calls onYield when set.
class LayoutTest : public testing::Test
{
protected:
    LayoutTest()
    {
        NuovoProgetto(t.engine);
        Progetto& p = t.P();
        // Indexed by way: 0 is high-pass, 1 band-pass and 2 low-pass.
        const int kinds[] = {FilterHighPass, FilterBandPass, FilterLowPass};
        for (int16_t w = 0; w < WayCount; ++w) {
            p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds[w]));
            p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
            ProgettaFiltro(t.state, t.reporter, w);
        }
        p.Aperto = RecordTrue;
        t.GeometryChain();
        t.state.Environment(EnvLayout) = Variant::Integer32(3);

        // From here the main window owns the area, which is why the raw pointer is never deleted.
        main.setCentralWidget(area);
        t.engine.AttachFilterWindows(filters);
        results.SetArea(area);
        t.engine.AttachResultsWindow(results);
        t.engine.AttachUndoImage(results);
        results.Window();
        for (int w = 0; w < WayCount; ++w)
            filters.Create(w);
        // The screen size is passed as a callback, so a test can change the member later and the
        // layout sees the new value.
        layout.Attach({&main, area, &filters, &results, [this] { return screen; }, {}});
        main.resize(1024, 700);
        main.show();
        (void)QTest::qWaitForWindowExposed(&main, kPatienceMs);
    }
    // Closes the filter windows while the engine, the layout and the area they use still exist.
    ~LayoutTest() override { filters.CloseAll(); }

    // Resizes the main window to an outer height in pixels, as the user would, and lays out as
    // its resize handler does.
    void ResizeTo(int width, int height)
    {
        // resize sets the size without the frame, so the frame's height is taken off first: with a
        // 40 pixel frame, an outer height of 600 asks for 560. The width is passed on unchanged.
        main.resize(width, height - (main.frameGeometry().height() - main.height()));
        // Lets the area take its new size before the layout reads it.
        QCoreApplication::processEvents();
        layout.DisponiFinestre(Mode(), false);
    }
    int Mode() const { return t.state.Environment(EnvLayout).ToInteger(); }
    frmGrafici& R() { return *results.Window(); }
    QWidget* Filter(int way) { return filters.FinestraFiltro(way)->Holder(); }
    // 15 twips to a pixel, as at 96 dots per inch: 1024 pixels are 15360 twips.
    QWidget* Results() { return results.Holder(); }
    // In twips of the area.
    static int Tw(int pixels) { return pixels * 15; }
    int ClientWidth() const { return Tw(area->viewport()->width()); }
    int ClientHeight() const { return Tw(area->viewport()->height()); }

    TestEngine t;
    RecordingRefresh refresh;
    SharedPictures shared;
    WindowlessShell shell;
    NoDriverEditors drivers;
    QtClipboard clipboard;
    UserFolders folders{QStringLiteral("Tarvo"), QString(), [](int) { return QString(); }};
    std::function<void()> onYield;
    // Pending events run before the hook, so onYield sees windows that have already handled them.
    modLayout layout{t.state, [this] {
                         QCoreApplication::processEvents();
                         if (onYield)
                             onYield();
                     }};
    TwipsSize screen{1920 * 15, 1080 * 15};
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    // The results and filter windows hold on to members declared above, so they stay last and are
    // destroyed first.
    ResultsWindowOnDemand results{
        {t.state, t.engine, refresh, t.language, shared, folders, shell, layout, shell, GraphHost{}}};
    FilterWindowSet filters{t.state, t.engine, refresh, t.language, shared, shell, layout, clipboard, drivers, area};
};
