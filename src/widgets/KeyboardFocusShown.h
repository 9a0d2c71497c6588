#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

// Where the keyboard is shows from the moment a window opens, and stays with the program's
// windows when a dialog closes. Installed once on the application:
//
// - Every window of the program draws the focus mark of the control that holds the keyboard from
//   its opening, the toolkit's own controls included (they draw it only once the keyboard has
//   moved the focus in their window): a dialog's first control, a check box of the main window.
// - A dialog opens with the keyboard on the chosen option of a group of options, not on the first
//   one, where a stray Space would choose another.
// - When a dialog closes, the window that takes the keys again (the dialog it was opened over, or
//   the main window) is given the keyboard by the window system too. Without a window manager
//   nothing else does: X hands the keys to the screen's root window, and no window shows that it
//   has them until the first key.
class KeyboardFocusShown : public QObject
{
public:
    explicit KeyboardFocusShown(QObject* parent = nullptr);

    // The window that takes the keys when a dialog with no window of its own under it closes.
    void SetMainWindow(QWidget& main) { m_main = &main; }
    // Gives the window the window system's keyboard focus, and Qt's.
    static void GiveKeyboardTo(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChosenOptionFirst(QWidget* old, QWidget* now);
    void KeysBackAfter(QWidget* closed);

    QPointer<QWidget> m_main;
};
