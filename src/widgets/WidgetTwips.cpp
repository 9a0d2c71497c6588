/*
 * Converts twips to pixels for placing controls, and recolours single palette roles.
 */
#include "widgets/WidgetTwips.h"

#include "graphs/common/TwipsScale.h"

#include <QWidget>

namespace {}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height)
{
    // Position and size are converted separately, so the right edge is not converted as one sum.
    widget->setGeometry(kTwips.RoundToPixelsX(left), kTwips.RoundToPixelsY(top), kTwips.RoundToPixelsX(width),
                        kTwips.RoundToPixelsY(height));
}

void MoveInTwips(QWidget* widget, int left, int top)
{
    widget->move(kTwips.RoundToPixelsX(left), kTwips.RoundToPixelsY(top));
}

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Changing a copy keeps the other roles' colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
