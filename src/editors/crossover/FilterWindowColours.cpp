/*
 * Sets one role in a copy of the widget's palette and hands the copy back, with the disabled state
 * of the two text roles held grey.
 */
#include "editors/crossover/FilterWindowColours.h"

#include <QWidget>

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    if (role == QPalette::Text || role == QPalette::WindowText) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    } else {
        // Without a colour group, setColor writes the active, inactive and disabled states alike.
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}
