#include "engine/ErrorReporter.h"

#include "engine/AppState.h"

void RoutineErrors::Fail(const ComputationError& error)
{
    if (m_failures++ > 0)
        return;
    m_state.RoutineCorrente = m_routine;
    m_state.FileCorrente.clear();
    m_reporter.SegnalaErrore(error);
}
