/*
 * Grabs through the parent when there is one, with the caller's flag raised only during the grab.
 */
#include "widgets/ShownAtRest.h"

#include <QPixmap>
#include <QWidget>

QImage ShownAtRest(QWidget& control, bool& drawingAtRest)
{
    drawingAtRest = true;
    QWidget* parent = control.parentWidget();
    const QImage shown = (parent ? parent->grab(control.geometry()) : control.grab()).toImage();
    drawingAtRest = false;
    return shown;
}
