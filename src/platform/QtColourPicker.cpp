/*
 * Asks for a colour modally; cancelling gives an invalid colour, so the starting one is returned.
 */
#include "platform/QtColourPicker.h"

#include <QColorDialog>

QColor QtColourPicker::PickColour(const QColor& start, QWidget* over)
{
    const QColor chosen = QColorDialog::getColor(start, over);
    return chosen.isValid() ? chosen : start;
}
