#pragma once
#include "base/CheckedInteger.h"

#include <cmath>
#include <cstdint>

// The program's rounding to a whole number (twips, Hz, degrees, scale values): halves go to the
// even neighbour, under the default rounding mode. Every such rounding goes through here.
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

// A value whose rounding lies outside the 32-bit range throws std::overflow_error.
inline std::int32_t RoundEven(double value)
{
    return CheckedInteger<std::int32_t>(RoundHalfEven(value));
}
