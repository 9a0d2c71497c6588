#include "shell/TemporaryFilterMenu.h"

#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/Recompute.h"
#include "files/ui/CreaFinestreFiltro.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/painting/QtColour.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryFilterMenu::TemporaryFilterMenu(QMainWindow& window, AcousticEngine& engine, FilterWindowSet& windows)
    : QObject(&window), m_engine(engine), m_windows(windows)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Filters"));
    connect(menu->addAction(QStringLiteral("Show filter windows")), &QAction::triggered, this,
            [this] { ShowFilterWindows(); });
}

void TemporaryFilterMenu::ShowFilterWindows()
{
    AppState& state = m_engine.State;
    CreaFinestreFiltro(state, m_windows, m_engine.Yield);
    for (int way = WayCount - 1; way >= 0; --way) {
        m_windows.SetIndex(way, QString());
        m_windows.SetIndex(way, QString::number(way));
    }
    state.AggiornamentoInCorso = false;
    CalcolaCurve(m_engine, -1, true);
    // As after a project load: what the windows show now is what Esc in a value box goes back to.
    state.CopiaProgetto = state.ProgettoCorrente;

    int top = 0;
    for (int way = 0; way < WayCount; ++way) {
        frmFiltro* window = m_windows.FinestraFiltro(way);
        window->SetWayColour(ToQColor(m_engine.Graphs.Response.CurveColor(CurvaGrafico::Level(way))));
        QWidget* holder = window->Holder();
        holder->move(0, top);
        holder->show();
        top += holder->height();
    }
}
