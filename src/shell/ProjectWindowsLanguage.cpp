#include "shell/ProjectWindowsLanguage.h"

#include "editors/crossover/frmFiltro.h"
#include "engine/Progetto.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"

#include <QApplication>
#include <QPointer>

namespace {

// The read-out takes the new texts by closing and opening again. Closing it would send the keyboard
// on from its position box to the next control: a person typing there finds it back in the box.
template <class Graph>
void RedrawKeepingCursor(Graph& graph)
{
    const bool cursor = graph.CursorVisible();
    const QPointer<QWidget> typing = QApplication::focusWidget();
    const bool inReadOut = cursor && typing && graph.CursorPanel().isAncestorOf(typing);
    if (cursor)
        graph.SetCursorVisible(false);
    graph.Store().SetCurvesChanged(true);
    if (cursor)
        graph.SetCursorVisible(true);
    if (inReadOut && typing && typing->isVisible())
        typing->setFocus(Qt::OtherFocusReason);
}

} // namespace

void ProjectWindowsLanguage::FollowLanguage()
{
    for (int16_t way = 0; way < WayCount; ++way) {
        m_results.AggiornaCurveVia(way);
        if (frmFiltro* window = m_filterWindow(way))
            window->InizializzaCaptions();
    }
    m_results.SettaTitoliGrafici();
    frmGrafici* window = m_results.Window();
    if (!window)
        return;
    for (int g = 0; g < 3; ++g)
        RedrawKeepingCursor(window->BodeGraph1(g));
    RedrawKeepingCursor(window->pgrpVerticale());
}
