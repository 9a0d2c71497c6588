/*
 * Closes the old windows before making the first new one; an empty yield is skipped, so a caller
 * may pass none.
 */
#include "editors/crossover/CreaFinestreFiltro.h"

#include "editors/crossover/FilterWindowSet.h"
#include "engine/AppState.h"

void CreaFinestreFiltro(AppState& state, FilterWindowSet& windows, const std::function<void()>& yield)
{
    state.AggiornamentoInCorso = true;
    windows.CloseAll();
    for (int way = 0; way < WayCount; ++way) {
        windows.Create(way);
        if (yield)
            yield();
    }
}
