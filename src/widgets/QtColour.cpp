/*
 * Converts channel by channel; alpha is not carried, so colours come back opaque.
 */
#include "widgets/QtColour.h"

QColor ToQColor(GraphColour colour)
{
    const auto bytes = ColorToBytes(colour);
    return QColor(bytes[0], bytes[1], bytes[2]);
}

GraphColour FromQColor(const QColor& colour) { return RgbColour(colour.red(), colour.green(), colour.blue()); }
