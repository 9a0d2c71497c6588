#pragma once
#include <QString>

// Reads a number typed in any text field, whatever the locale's decimal separator: blanks trimmed,
// cut at the first blank, the first comma read as a point, read as far as it goes; unreadable gives 0.
float TextToNumber(const QString& text);
// The same reading without the reduction to single precision.
double ReadNumberText(const QString& text);
