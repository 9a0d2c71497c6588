#pragma once
#include <QObject>
#include <QUrl>

#include <functional>

// Whether the desktop's opener would show an address in a window of a graphical program: a local
// file, a web page or a mail link. On a Linux desktop the opener (xdg-open) hands a local file to
// the program the desktop names for its type, and any other address to the program it names for
// the address's scheme ("x-scheme-handler/https", "x-scheme-handler/mailto"); when it names none,
// to the first browser it finds. A program that runs in a terminal (a text browser) shows nothing
// when no terminal is at hand. Elsewhere the system's opener is trusted.
//
// The desktop names its program through a query of its own (xdg-mime), which may take seconds on
// a busy machine: it runs beside the event loop, and the answer comes from the loop once the query
// is done. A desktop that says nothing within a minute names no program.
class DesktopShowsInWindow
{
public:
    DesktopShowsInWindow() = default;
    // Questions still open are dropped unanswered, their queries ended.
    ~DesktopShowsInWindow();
    DesktopShowsInWindow(const DesktopShowsInWindow&) = delete;
    DesktopShowsInWindow& operator=(const DesktopShowsInWindow&) = delete;

    // Asks about the address; `answer` is called once, from the event loop, never before Ask
    // returns.
    void Ask(const QUrl& address, std::function<void(bool shows)> answer);

private:
    QObject m_queries; // the queries under way
};
