#pragma once
#include <cmath>
#include <stdexcept>

// A computed value on its way into a result curve. A value that is not finite in single
// precision (not a number, infinite, or beyond the float range) throws std::overflow_error: the
// step that computed it reports the overflow (error 6) once for its routine, and the point keeps
// its last value, which came through here too and so is finite.
inline float FiniteCurveValue(double value)
{
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single))
        throw std::overflow_error("Overflow");
    return single;
}
