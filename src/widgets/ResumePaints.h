#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Ends a hold of a window's paints. A paint the window asked for during the hold reaches it while
// its updates are off: Qt skips it but takes it for still pending, so turning updates on again asks
// for none, and what the screen uncovered meanwhile is skipped too. The window would show its old
// picture until something uncovered it, so the paint is asked for anew: the whole window, once.
inline void ResumePaints(QWidget& window)
{
    window.setUpdatesEnabled(true);
    QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
