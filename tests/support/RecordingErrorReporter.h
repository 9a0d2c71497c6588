#pragma once
#include "engine/ErrorReporter.h"
#include "engine/AppState.h"

#include <QStringList>
#include <vector>

// Records every report with the routine that was current when it came.
class RecordingErrorReporter : public ErrorReporter
{
public:
    explicit RecordingErrorReporter(const StatoApplicazione& state) : state_(state) {}
    void SegnalaErrore(const ErroreCalcolo& errore) override
    {
        errors.push_back(errore);
        routines.append(state_.RoutineCorrente);
    }
    std::vector<ErroreCalcolo> errors;
    QStringList routines;

private:
    const StatoApplicazione& state_;
};
