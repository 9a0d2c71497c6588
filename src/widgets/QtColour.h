#pragma once
#include "graphs/common/GraphColour.h"

#include <QColor>

// The one conversion between the graphs' 0x00BBGGRR colours and Qt's.
QColor ToQColor(GraphColour colour);
// And back: the colour's red, green and blue as 0x00BBGGRR.
GraphColour FromQColor(const QColor& colour);
