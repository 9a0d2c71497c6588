#pragma once
#include <QProcess>
#include <QString>

// A window manager (openbox) on the X display the test runs on, as every desktop has one: it
// frames the program's windows with title bars and gives them the keyboard focus as they map.
// Started by the constructor, which returns once openbox manages the display; stopped, and
// waited for, by the destructor. Where openbox is not installed, Problem() says so.
class WindowManagerOnX
{
public:
    WindowManagerOnX();
    ~WindowManagerOnX();
    WindowManagerOnX(const WindowManagerOnX&) = delete;
    WindowManagerOnX& operator=(const WindowManagerOnX&) = delete;

    // Empty once openbox manages the display; else why not.
    const QString& Problem() const { return m_problem; }
    // Whether openbox is installed at all.
    bool Installed() const { return m_installed; }

private:
    QProcess m_process;
    QString m_problem;
    bool m_installed = false;
};
