#pragma once
#include "journeys/JourneyFixture.h"
#include "journeys/KeysThroughX.h"
#include "journeys/WindowManagerOnX.h"

#include <QSize>

#include <memory>

class QWidget;

// The size of the main window's inside in these journeys: its frame fits the screen.
inline const QSize kInsideOnX(1100, 680);

// The real program on X as a person uses it on a Linux desktop (under xvfb-run with
// QT_QPA_PLATFORM=xcb; skipped on other platforms), with a window manager (openbox) that frames
// the windows and hands out the keyboard focus, or with none; keys go through the X server to the
// window that takes them.
class JourneyOnX : public Journey
{
protected:
    // Skips the test off X, or under a window manager where openbox is not installed; else starts
    // the manager when asked. Call from SetUp, and return when the test is skipped.
    void SetUpOnX(bool withManager);

    // The program started on the project (none: on nothing, as a first start) as a person starts
    // it, with the splash window when asked, its main window at the screen's top left and the
    // pointer resting in it; once the splash window has gone. Nothing but the program and X makes
    // a window active.
    void StartOnTheProject(const QString& project, bool splash = false);

    // Whether a window the program opened can take a key from X: shown, and, unless it is a
    // popup menu (which takes the keys of the window under it), given the focus by the manager.
    bool TakesKeys(QWidget& window);

    // The dialog open now, when it is the named one (by its object name, or else its class).
    static QWidget* OpenDialog(const char* name);
    // Menu `menu` of the menu bar, when it is the popup shown now.
    QWidget* OpenMenu(int menu);

    std::unique_ptr<WindowManagerOnX> m_manager;
    KeysThroughX m_keys;
};
