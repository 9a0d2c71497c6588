/*
 * Shows and clears the wait cursor, setting the busy flag if one was given.
 */
#include "platform/QtPointerControl.h"

#include <QCursor>
#include <QGuiApplication>

void QtPointerControl::SetWait()
{
    // Changing an existing override keeps repeated calls from deepening Qt's cursor stack.
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    if (m_busy)
        *m_busy = true;
}

void QtPointerControl::SetDefault()
{
    // Empties the whole stack, including overrides set elsewhere.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (m_busy)
        *m_busy = false;
}
