#pragma once
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Keeps the keyboard of a multiple-document window on a control. A sub-window that is activated
// while the control it remembers is hidden (a layout hides the windows, changes their frames and
// shows them again) takes the focus on its own frame, where a key reaches no control and no
// window that passes keys to the program's shortcuts: the keyboard would seem dead until a click.
// Whenever the focus comes to rest on such a frame, on the area itself or on a hidden control,
// it is handed on to a visible control of the active sub-window (the one it remembers, else the
// first that Tab reaches, else one a click would focus); a sub-window with none gives way to
// the next shown sub-window that has one. The hand-on runs once the event that moved the focus
// is over, so the layout or the activation that moved it ends first.
class AreaFocusKeeper : public QObject
{
public:
    explicit AreaFocusKeeper(QMdiArea& area);

    // Hands the focus on now when it rests where no key reaches a control.
    void HandOn();

private:
    void Queue();
    // Whether the focus widget lies in the area's window where a key reaches no control.
    bool Stranded(const QWidget* focus) const;

    QMdiArea& m_area;
    bool m_queued = false;
};

// The visible, enabled control of a sub-window that the keyboard goes to: the one the window
// remembers, else the first that Tab reaches, else the first a click would focus; null when it
// has none.
QWidget* KeyboardControlOf(QMdiSubWindow& window);
