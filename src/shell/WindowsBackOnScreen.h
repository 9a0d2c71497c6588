#pragma once
#include <QObject>

class QScreen;
class QWidget;

// A screen that changes size while the program runs (a laptop taken off its monitor, a display's
// resolution changed) leaves no window of the program out of reach: once the window system has
// told the new size, every shown window that no longer lies whole on its screen's available area
// comes back onto it as a start would place it. The main window fills a screen of 1024 pixels or
// less with a 3-pixel inset, and on a wider one keeps its size where that fits, smaller where not,
// centred; any other window (a dialog) is centred, made smaller where it does not fit. The main
// window's new size lays its windows out again, so the active one and its focus mark show.
class WindowsBackOnScreen : public QObject
{
public:
    explicit WindowsBackOnScreen(QWidget& main);

    // Brings every shown window that lies beyond its screen back onto it.
    void BringBack();

private:
    void Watch(QScreen* screen);
    void Ask();

    QWidget& m_main;
    bool m_asked = false; // a screen's change waits for its turn of the event loop
};
