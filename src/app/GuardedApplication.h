#pragma once
#include <QApplication>

#include <exception>
#include <functional>

// What becomes of a failure that a window's handler let escape: it is shown, and the program goes on.
using EscapedFailureReport = std::function<void(const std::exception&)>;

// Delivers one event through `deliver`. An exception that escapes it is handed to `report` (when
// set) instead of unwinding through the event loop, which would end the program; the event then
// counts as not handled. A failure of the report itself is dropped: nothing leaves here.
bool DeliverGuarded(const std::function<bool()>& deliver, const EscapedFailureReport& report);

// The program's application object: every event goes through DeliverGuarded.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    // Who shows an escaped failure; the program sets it once its error reporter stands.
    void SetFailureReport(EscapedFailureReport report) { m_report = std::move(report); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    EscapedFailureReport m_report;
};
