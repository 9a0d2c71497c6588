/*
 * Swallows a key press by returning true, judged by the key and the watched widget's window.
 */
#include "widgets/DialogMenuKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

bool DialogMenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers();
    const bool letter = (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) || key->key() == Qt::Key_Question;
    // AltGr can arrive as Ctrl+Alt, so a key with Ctrl held passes and still types its character.
    const bool menuKey = (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && letter;
    return menuKey && qobject_cast<const QDialog*>(static_cast<QWidget*>(watched)->window());
}
