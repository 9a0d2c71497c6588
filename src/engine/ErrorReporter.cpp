/*
 * Counts a routine's failures but reports only the first, recording the routine's name in the
 * state beforehand, where the reporter finds it.
 */
#include "engine/ErrorReporter.h"

#include "engine/AppState.h"

void RoutineErrors::Fail(const ComputationError& error)
{
    if (m_failures++ > 0)
        return;
    if (m_reporter.m_recomputationDepth > 0) {
        if (m_reporter.m_reportedRoutines.contains(m_routine))
            return;
        m_reporter.m_reportedRoutines.append(m_routine);
    }
    m_state.RoutineCorrente = m_routine;
    m_state.FileCorrente.clear();
    m_reporter.SegnalaErrore(error);
}
