/*
 * Sorts keys by their code, and leaves Select All to the platform's own binding.
 */
#include "widgets/EditingKey.h"

#include <QKeyEvent>
#include <QKeySequence>

bool IsEditingKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return key.matches(QKeySequence::SelectAll);
    }
}
