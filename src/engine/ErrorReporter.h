#pragma once
#include <QString>
#include <QStringList>

struct AppState;

// A failure of a computation routine, as the error reporter shows it.
struct ComputationError
{
    int Number = 0;      // error number (the classic run-time numbers: 5 invalid call, 6 overflow, 11 division by zero)
    QString Description; // what went wrong
    QString Source = QStringLiteral("Tarvo"); // where: the program
};

// The error reporter: shows the failure with the routine and file recorded in the application
// state, offers to send a report, and returns so the computation can go on. The real one is a
// message box; tests record the calls.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void SegnalaErrore(const ComputationError& error) = 0;

private:
    friend class RoutineErrors;
    friend class OneRecomputation;
    int m_recomputationDepth = 0;
    QStringList m_reportedRoutines; // in the recomputation that is running
};

// Marks one recomputation (opening a project and computing it, or a recomputation of the curves)
// for as long as it lives: a routine that fails again - once per way, once per curve - is reported
// only the first time. Nested ones belong to the outermost.
class OneRecomputation
{
public:
    explicit OneRecomputation(ErrorReporter& reporter) : m_reporter(reporter)
    {
        if (m_reporter.m_recomputationDepth++ == 0)
            m_reporter.m_reportedRoutines.clear();
    }
    ~OneRecomputation() { --m_reporter.m_recomputationDepth; }
    OneRecomputation(const OneRecomputation&) = delete;
    OneRecomputation& operator=(const OneRecomputation&) = delete;

private:
    ErrorReporter& m_reporter;
};

// Reports the failures of one run of one routine. Per-point loops may fail at every point; the
// user is told once per routine per run, and the computation goes on.
class RoutineErrors
{
public:
    RoutineErrors(AppState& state, ErrorReporter& reporter, QString routine)
        : m_state(state),
          m_reporter(reporter),
          m_routine(std::move(routine))
    {}

    // Records the routine in RoutineCorrente, "" in FileCorrente, and reports - the first time
    // only, and within a recomputation only when the routine has not been reported in it yet.
    void Fail(const ComputationError& error);
    bool Failed() const { return m_failures > 0; }
    int Failures() const { return m_failures; }

private:
    AppState& m_state;
    ErrorReporter& m_reporter;
    QString m_routine;
    int m_failures = 0;
};
