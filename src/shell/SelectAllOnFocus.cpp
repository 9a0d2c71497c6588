/*
 * An event filter parented to the line edit it watches, so the box deletes it; FocusIn triggers
 * the selection.
 */
#include "shell/SelectAllOnFocus.h"

#include <QEvent>
#include <QLineEdit>

void SelectAllOnFocus::Install(QLineEdit* box)
{
    box->installEventFilter(new SelectAllOnFocus(box));
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    // False lets the box still handle the event itself.
    return false;
}
