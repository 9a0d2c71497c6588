/*
 * Walks the ways from woofer to tweeter, letting each window reload before that way's filter
 * curves are calculated; acoustic curves and totals are not recalculated here.
 */
#include "engine/ReloadFilterWindows.h"

#include "engine/AcousticEngine.h"
#include "engine/FilterResponse.h"
#include "engine/FilterWindowsView.h"

void ReloadFilterWindows(AcousticEngine& engine, FilterWindowsView& windows)
{
    for (int16_t way = WayCount - 1; way >= 0; --way) {
        windows.Reload(way);
        CalcolaRispostaEImpedenzaFiltro(engine.State, engine.Graphs.Response, engine.Graphs.Impedance, engine.Reporter,
                                        way);
        if (engine.Yield)
            engine.Yield();
    }
}
