#pragma once
#include "base/RoundEven.h"
#include "base/Variant.h"

#include <cstdint>
#include <limits>

// `first` plus the value rounded to a whole number, as a position in a list (a language text, a
// picture), for a value that names a kind or type: -1, a position no list has, when the value is
// not a number or the sum would leave the range 0 to the largest 32-bit integer.
inline int PositionAfter(int first, const Variant& offset)
{
    const double position = first + RoundHalfEven(offset.ToDouble());
    if (!(position >= 0 && position <= std::numeric_limits<int32_t>::max()))
        return -1;
    return static_cast<int>(position);
}
