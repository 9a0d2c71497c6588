#pragma once
#include <QString>

class Variant;

// The value with 0 to 4 decimals (halves away from zero) and the user's locale decimal separator,
// after passing it through its text and TextToNumber. A null value is refused with std::invalid_argument.
QString FormatDecimals(const Variant& value, int decimals);
QString FormatDecimals(double value, int decimals);
