/*
 * Filters the whole application's events, from construction to destruction, noting matching
 * message boxes as they show.
 */
#include "journeys/SoftwareErrorWatch.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

SoftwareErrorWatch::SoftwareErrorWatch() { qApp->installEventFilter(this); }

SoftwareErrorWatch::~SoftwareErrorWatch() { qApp->removeEventFilter(this); }

bool SoftwareErrorWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && box->text().contains("Software Error"))
            reports << box->text();
    // False passes every event on, so the box still reaches whoever answers it.
    return false;
}
