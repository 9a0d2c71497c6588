/*
 * Takes a way's colour from its filter window or else from the response graph, and hands a
 * dialog's switch setting on to the window.
 */
#include "editors/crossover/WayColour.h"

#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "widgets/QtColour.h"

QColor WayColour(const FilterWindowSet& windows, const AcousticEngine& engine, int way)
{
    if (const frmFiltro* window = windows.FinestraFiltro(way))
        return window->WayColourShown();
    return ToQColor(engine.Graphs.Response.CurveColor(CurvaGrafico::Level(way)));
}

// Callers need only the forward declaration of frmFiltro, not its header.
void SetWaySwitch(frmFiltro& window, AppState& state, bool enabled, bool ticked)
{
    window.SetWaySwitch(state, enabled, ticked);
}
