#pragma once
#include <cmath>
#include <cstdint>

// The graphs' rounding to a whole number (twips, Hz, scale values): halves go to the even
// neighbour, under the default rounding mode.
inline std::int32_t RoundEven(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}
