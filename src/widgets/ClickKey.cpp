#include "widgets/ClickKey.h"

#include <QKeyEvent>

bool IsClickKey(const QKeyEvent& event)
{
    const bool press = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return press && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
