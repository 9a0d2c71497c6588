#pragma once
#ifndef Q_MOC_RUN // moc cannot read the standard concepts header, and needs nothing from it
#include <concepts>
#endif
#include <limits>
#include <stdexcept>

// The one way a floating value becomes an integer: the value, already whole or cut toward zero,
// must lie inside the integer type's range. Anything else (beyond the range, infinite, not a
// number) is an overflow, thrown as std::overflow_error: a computation step reports it as the
// overflow it is (error 6) and goes on, instead of converting into undefined behaviour.
template <std::integral Integer>
Integer CheckedInteger(double value)
{
    // 2 to the number of value bits: one above the largest value, exact in a double.
    constexpr double kAbove = [] {
        double power = 1.0;
        for (int bit = 0; bit < std::numeric_limits<Integer>::digits; ++bit)
            power *= 2.0;
        return power;
    }();
    constexpr double kBelow = std::numeric_limits<Integer>::is_signed ? -kAbove - 1.0 : -1.0;
    if (!(value > kBelow && value < kAbove))
        throw std::overflow_error("Overflow");
    return static_cast<Integer>(value);
}
