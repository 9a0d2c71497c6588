/*
 * Turns an exception thrown while an event is delivered into a report and a false result.
 */
#include "app/GuardedApplication.h"

#include <stdexcept>

bool DeliverGuarded(const std::function<bool()>& deliver, const EscapedFailureReport& report)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        // The catch (...) below does not cover this handler, so a throwing report needs its own
        // try.
        try {
            if (report)
                report(e);
        } catch (...) {}
    } catch (...) {
        // A thrown value of another type carries no std::exception, so a fixed one is made for the
        // report.
        try {
            if (report)
                report(std::runtime_error("Unknown failure"));
        } catch (...) {}
    }
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, m_report);
}
