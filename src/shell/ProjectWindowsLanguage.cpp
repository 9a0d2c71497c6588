/*
 * Renews the texts first, way by way and then the graph titles, and only afterwards marks the
 * graphs' curves as changed, so that they are redrawn with the new texts. Without a results window
 * the graph part is skipped.
 */
#include "shell/ProjectWindowsLanguage.h"

#include "editors/crossover/frmFiltro.h"
#include "engine/Progetto.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "widgets/KeyboardOwner.h"

namespace {

// The read-out takes the new texts by closing and opening again; the keyboard owner decides where
// the keyboard goes once it is over.
template <class Graph>
void RedrawKeepingCursor(Graph& graph, KeyboardOwner& keyboard)
{
    // With no read-out open, marking the curves is enough.
    if (!graph.CursorVisible()) {
        graph.Store().SetCurvesChanged(true);
        return;
    }
    // The curves are marked between hiding and showing the cursor, so the read-out opens again
    // after the change is flagged.
    keyboard.RedrawClosingAndOpening(graph.CursorPanel(), [&graph] {
        graph.SetCursorVisible(false);
        graph.Store().SetCurvesChanged(true);
        graph.SetCursorVisible(true);
    });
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
        RedrawKeepingCursor(window->BodeGraph1(g), m_keyboard);
    RedrawKeepingCursor(window->pgrpVerticale(), m_keyboard);
}
