#pragma once
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// The program's keyboard shortcuts as the windows reach them: every key pressed in a window that
// previews its keys (the filter windows, the results window, the menu bar) is passed here before
// the focused control sees it. The handler runs the shortcut, if any. A command key (one that
// opens a menu or runs a command) does that and nothing else: the window that passed it keeps it
// from its controls, so that Alt+F opens the File menu without typing an "f" into the box that
// has the focus. The key and modifiers are Qt's; the handler maps them to its own key codes.
class ShortcutHandler
{
public:
    virtual ~ShortcutHandler() = default;
    virtual void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) = 0;
    // Whether the key opens a menu or runs a command, known at once, before the command runs.
    virtual bool CommandKey(int key, Qt::KeyboardModifiers modifiers) const = 0;
};

// Passes the keys on to the handler set last; until one is set, keys do nothing. For windows that
// are built before the program's handler.
//
// The command of a key runs once the key's delivery is over, never inside it: a command may
// replace or close the very window whose key asked for it (a new project, an open or a confirmed
// crossover design make the filter windows anew), and Qt still hands the key on to that window's
// controls after the previewing filter returns. Queued, the command finds no window of the key
// on the stack. Tests that want a command at once call the handler itself.
// A command whose turn comes while the program is busy inside other work (a refresh lets the event
// loop turn to repaint) waits for the work's end; one whose turn comes after a dialog opened in
// between is dropped, as the key could not have reached it.
class ShortcutRelay : public ShortcutHandler
{
public:
    void SetTarget(ShortcutHandler* target) { m_target = target; }
    // Whether the program is inside other work now.
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    bool CommandKey(int key, Qt::KeyboardModifiers modifiers) const override
    {
        return m_target && m_target->CommandKey(key, modifiers);
    }
    void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) override
    {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QMetaObject::invokeMethod(
            &m_queue, [this, key, modifiers, dialog] { Run(key, modifiers, dialog); }, Qt::QueuedConnection);
    }

private:
    void Run(int key, Qt::KeyboardModifiers modifiers, const QPointer<QWidget>& dialog)
    {
        if (QApplication::activeModalWidget() != dialog)
            return;
        if (m_busy && m_busy()) {
            QTimer::singleShot(kRetryMilliseconds, &m_queue,
                               [this, key, modifiers, dialog] { Run(key, modifiers, dialog); });
            return;
        }
        if (m_target)
            m_target->GestioneShortcut(key, modifiers);
    }

    static constexpr int kRetryMilliseconds = 10;
    ShortcutHandler* m_target = nullptr;
    std::function<bool()> m_busy;
    QObject m_queue; // commands still queued go with the relay
};
