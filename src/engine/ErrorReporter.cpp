#include "engine/ErrorReporter.h"

#include "engine/AppState.h"

void RoutineErrors::Fail(const ErroreCalcolo& errore)
{
    if (failures_++ > 0)
        return;
    state_.RoutineCorrente = routine_;
    state_.FileCorrente.clear();
    reporter_.SegnalaErrore(errore);
}
