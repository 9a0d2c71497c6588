/*
 * Adds a menu command that builds the filter windows from the engine's state and then brings the
 * results window up to date. The main window owns this object as its QObject parent; the engine,
 * window set and results are held by reference and must outlive it.
 */
#include "shell/TemporaryFilterMenu.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "files/ui/CreaFinestreFiltro.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/WindowRefresh.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryFilterMenu::TemporaryFilterMenu(QMainWindow& window, AcousticEngine& engine, FilterWindowSet& windows,
                                         ResultsWindowOnDemand& results)
    : QObject(&window), m_engine(engine), m_windows(windows), m_results(results)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Filters"));
    connect(menu->addAction(QStringLiteral("Show filter windows")), &QAction::triggered, this,
            [this] { ShowFilterWindows(); });
}

void TemporaryFilterMenu::ShowFilterWindows()
{
    CreaFinestreFiltro(m_engine.State, m_windows, m_engine.Yield);
    // Without a results window the refresh is skipped, and so is the copy of the project at the
    // end.
    frmGrafici* results = m_results.FinestraRisultati();
    if (!results)
        return;
    for (int16_t way = 0; way < WayCount; ++way)
        AggiornaCurveVia(*results, way);
    AggiornaFinestre(*results, true, true);
    SincronizzaColoriCurve(*results, 0);
    AggiornaCheckGrafici(*results);
    // As after a project load: what the windows show now is what Esc in a value box goes back to.
    m_engine.State.CopiaProgetto = m_engine.State.ProgettoCorrente;
}
