#pragma once
#include <QString>

struct StatoApplicazione;

// A failure of a computation routine, as the error reporter shows it.
struct ErroreCalcolo
{
    int Numero = 0;       // error number (the classic run-time numbers: 5 invalid call, 6 overflow, 11 division by zero)
    QString Descrizione;  // what went wrong
    QString Origine = QStringLiteral("Tarvo"); // where: the program
};

// The error reporter: shows the failure with the routine and file recorded in the application
// state, offers to send a report, and returns so the computation can go on. The real one is a
// message box; tests record the calls.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void SegnalaErrore(const ErroreCalcolo& errore) = 0;
};

// Reports the failures of one run of one routine. Per-point loops may fail at every point; the
// user is told once per routine per run, and the computation goes on.
class RoutineErrors
{
public:
    RoutineErrors(StatoApplicazione& state, ErrorReporter& reporter, QString routine)
        : state_(state), reporter_(reporter), routine_(std::move(routine)) {}

    // Records the routine in RoutineCorrente, "" in FileCorrente, and reports - the first time only.
    void Fail(const ErroreCalcolo& errore);
    bool Failed() const { return failures_ > 0; }
    int Failures() const { return failures_; }

private:
    StatoApplicazione& state_;
    ErrorReporter& reporter_;
    QString routine_;
    int failures_ = 0;
};
