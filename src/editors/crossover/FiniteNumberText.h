#pragma once
#include <QString>

// A value with a fixed number of decimals in the user's format, as FormatDecimals writes it; a
// value that is not a number or infinite is named as such ("NAN", "INF", "-INF") instead of
// showing a number it does not hold.
QString DecimalsOrNonFinite(double value, int decimals);
