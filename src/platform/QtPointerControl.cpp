#include "platform/QtPointerControl.h"

#include <QCursor>
#include <QGuiApplication>

void QtPointerControl::SetWait()
{
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtPointerControl::SetDefault()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
