#pragma once
#include <QString>

// Reads a number typed in any text field, whatever the locale's decimal separator: blanks trimmed,
// cut at the first blank, the first comma read as a point, read as far as it goes; unreadable gives 0.
float TextToNumber(const QString& text);
// The same reading without the reduction to single precision.
double ReadNumberText(const QString& text);
// The number a text begins with, read as far as it goes after any leading blanks ("20 Hz" gives
// 20, "3 dec." 3); a text that does not begin with a number gives 0.
double LeadingNumber(const QString& text);
