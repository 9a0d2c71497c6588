#pragma once
#include "base/CheckedInteger.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The program's rounding to a whole number (twips, Hz, degrees, scale values): halves go to the
// even neighbour, under the default rounding mode. Every such rounding goes through here.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

// Rounded into the 32-bit range: a value beyond it gives the nearest end, and a value that is not
// a number gives 0. Drawing and window geometry round through here, where an exception would end
// the program inside a paint event; the engine and the values read from files convert through
// CheckedInteger instead, so that an impossible value is reported.
inline std::int32_t RoundEven(double value)
{
    constexpr double kLowest = -2147483648.0;
    constexpr double kHighest = 2147483647.0;
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    if (rounded <= kLowest)
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= kHighest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}
