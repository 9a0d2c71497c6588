#include "widgets/KeyPreview.h"

#include "widgets/ShortcutHandler.h"

#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget& window, ShortcutHandler& shortcuts) : QObject(&window), m_shortcuts(shortcuts)
{
    Watch(&window);
    for (QWidget* child : window.findChildren<QWidget*>())
        Watch(child);
}

void KeyPreview::Watch(QWidget* control) { control->installEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Comes first for every key pressed: what follows is a new key.
        m_passedOn = nullptr;
    } else if (event->type() == QEvent::KeyPress) {
        // A key the focused control leaves unused travels on to its parents; it was passed on when
        // its first receiver saw it.
        auto* receiver = qobject_cast<QWidget*>(watched);
        const bool travelling = event == m_passedOn && receiver && m_receiver && receiver->isAncestorOf(m_receiver);
        if (!travelling) {
            m_passedOn = event;
            m_receiver = receiver;
            const auto* key = static_cast<QKeyEvent*>(event);
            m_shortcuts.GestioneShortcut(key->key(), key->modifiers());
            return m_shortcuts.CommandKey(key->key(), key->modifiers());
        }
    }
    return false;
}
