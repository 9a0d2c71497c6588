#pragma once
#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Keeps the keyboard of a multiple-document window on a control. A sub-window that is activated
// while the control it remembers is hidden (a layout hides the windows, changes their frames and
// shows them again) takes the focus on its own frame, where a key reaches no control and no
// window that passes keys to the program's shortcuts: the keyboard would seem dead until a click.
// Whenever the focus comes to rest on such a frame, on the area itself, on a hidden control or on
// no control at all while the area's window is active (the control that held it went), or
// falls onto a text box because the control that held it was hidden (Qt moves it on as Tab
// would), it is handed on to a visible control of the active sub-window (KeyboardControlOf); a sub-window
// with none gives way to the next shown sub-window that has one. The hand-on runs once the event
// that moved the focus is over, and not while the program is busy inside other work: a layout
// lets the event loop turn between its steps (to show and size the windows), and a hand-on in
// one of those turns would find the windows half placed. It waits for the work's end instead.
//
// Without a window manager nothing gives the area's window the keyboard back once a dialog or a
// menu it opened has gone, or once the splash window has: X hands the keys to the window under
// the pointer, while Qt counts no window active and delivers them to whatever control was
// focused last, hidden or in the closed menu (the keyboard would seem dead until a click). A key
// that X hands to the area's window while Qt counts it inactive makes it the active window, and
// the focus is handed on before the key is delivered, so the key reaches a visible control.
class AreaFocusKeeper : public QObject
{
public:
    explicit AreaFocusKeeper(QMdiArea& area);

    // Whether the program is inside other work now; until one is set, never.
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    // Hands the focus on now when it rests where no key reaches a control.
    void HandOn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Queue();
    void RunQueued();
    // Whether the focus widget lies in the area's window where a key reaches no control.
    bool Stranded(const QWidget* focus) const;

    QMdiArea& m_area;
    // Kept apart from the area: the focus still moves while the area is being destroyed, when it
    // can no longer be asked.
    QPointer<QWidget> m_viewport;
    std::function<bool()> m_busy;
    bool m_queued = false;
    QPointer<QWidget> m_landedOn;     // the text box the focus fell onto from a hidden control
    bool m_focusHidden = false;       // the control that held the focus hid since the last hand-on,
                                      // and the focus has moved on only from it since
    QPointer<QWidget> m_hiddenHolder; // that control
};

// The visible, enabled control of a sub-window that the keyboard goes to, chosen so that a stray
// key changes no value: the window's landing (KeyboardLanding.h) when it names one that can take
// the focus; else a control that is not a text box (the one the window remembers, else the first
// that Tab reaches, else the first a click would focus), and only in a window that has no other,
// its first text box, which then shows its text unselected (see LeaveUnselected). Null when the
// window has no control at all. A remembered text box is passed over: its focus would select its
// whole text again, for the first stray key to replace.
QWidget* KeyboardControlOf(QMdiSubWindow& window);

// Whether a control takes typed text: a line, a spin box or a text editor.
bool IsTextBox(const QWidget* control);
