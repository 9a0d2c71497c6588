/*
 * Judges a key event by its key code and held modifiers alone.
 */
#include "widgets/ClickKey.h"

#include <QKeyEvent>

bool IsClickKey(const QKeyEvent& event)
{
    const bool press = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked off before the test.
    return press && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsMenuKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && held == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}
