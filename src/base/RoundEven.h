#pragma once
#include <cmath>
#include <cstdint>

// The program's rounding to a whole number (twips, Hz, degrees, scale values): halves go to the
// even neighbour, under the default rounding mode. Every such rounding goes through here.
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

inline std::int32_t RoundEven(double value)
{
    return static_cast<std::int32_t>(RoundHalfEven(value));
}
