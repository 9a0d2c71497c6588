#pragma once
#include <QObject>
#include <QPointer>

class QWidget;
class ShortcutHandler;

// A window that previews its keys: every key pressed while the window or one of its controls has
// the focus goes to the program's shortcuts once, before the control sees it. A command key (a
// menu's access key, a shortcut) ends there: no control of the window gets it. Any other key then
// reaches the control as usual.
class KeyPreview : public QObject
{
public:
    KeyPreview(QWidget& window, ShortcutHandler& shortcuts);
    // Watches a control added after the window was set up.
    void Watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShortcutHandler& m_shortcuts;
    const QEvent* m_passedOn = nullptr; // the key being delivered, already passed to the shortcuts
    QPointer<QWidget> m_receiver;       // the control that received it first
};
