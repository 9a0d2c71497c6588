#pragma once
#include "engine/AppState.h"
#include "engine/ErrorReporter.h"

#include <QStringList>

#include <vector>

// Records every report with the routine that was current when it came.
class RecordingErrorReporter : public ErrorReporter
{
public:
    explicit RecordingErrorReporter(const AppState& state) : m_state(state) {}
    void SegnalaErrore(const ComputationError& error) override
    {
        errors.push_back(error);
        routines.append(m_state.RoutineCorrente);
    }
    std::vector<ComputationError> errors;
    QStringList routines;

private:
    const AppState& m_state;
};
