#pragma once
#include "graphs/common/GraphColour.h"

#include <QColor>

// The one conversion from the graphs' 0x00BBGGRR colours to Qt's.
QColor ToQColor(GraphColour colour);
