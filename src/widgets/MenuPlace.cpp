/*
 * Turns the lower left corner of a control's part into global coordinates.
 */
#include "widgets/MenuPlace.h"

#include <QWidget>

QPoint MenuPlaceUnder(const QWidget& control, const QRect& part)
{
    // QRect::bottom() would be one pixel higher.
    return control.mapToGlobal(QPoint(part.left(), part.top() + part.height()));
}

QPoint MenuPlaceUnder(const QWidget& control) { return MenuPlaceUnder(control, control.rect()); }
