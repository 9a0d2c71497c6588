#pragma once
#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Without a window manager, when another program's window that holds the X keyboard focus goes
// away (a second copy of this program quits), X hands the focus to the screen's root window: no
// program holds the keyboard, and no window shows that it will take the next key. Then the
// program's window that was active last takes the keyboard back, as though the user had
// activated it, and shows its outline and focus mark again.
//
// Only when the keyboard went from this program to another client and from there to nobody: when
// it falls to nobody from the program's own window (a dialog or menu closing), the program's own
// handling gives it back. It never takes the focus from a window that holds it, and does nothing
// under a window manager, which gives the focus itself when a window closes. Only on X; elsewhere
// it is inert.
class KeyboardBackFromNobodyOnX : public QObject, public QAbstractNativeEventFilter
{
public:
    KeyboardBackFromNobodyOnX();
    ~KeyboardBackFromNobodyOnX() override;
    KeyboardBackFromNobodyOnX(const KeyboardBackFromNobodyOnX&) = delete;
    KeyboardBackFromNobodyOnX& operator=(const KeyboardBackFromNobodyOnX&) = delete;

    // The program's main window: its windows are it and those opened over it.
    void SetMainWindow(QWidget& main);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The window is the program's: its main window, or one opened over it.
    bool BelongsHere(const QWidget& window) const;
    bool IsOurs(unsigned int xWindow) const;
    void Remember(QWidget* active);
    // The window that was active last and still can take the keys; none when none can.
    QWidget* LastActive() const;
    void TakeBackWhenNobodyHoldsIt();

    QPointer<QWidget> m_main;
    QList<QPointer<QWidget>> m_activeLately; // the most recent first
    bool m_onX = false;
    // The keyboard left one of the program's windows for a window that is not the program's, and
    // has not come back.
    bool m_withAnotherClient = false;
};
