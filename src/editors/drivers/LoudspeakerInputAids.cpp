/*
 * Chooses a step from the value's size and adds or subtracts it.
 */
#include "editors/drivers/LoudspeakerInputAids.h"

#include <cmath>

namespace {
double StepFor(float value)
{
    const float size = std::fabs(value);
    if (size < 1)
        return 0.01;
    // A limit belongs to the larger step: 10 goes down to 9, yet 9 goes up to 9.1.
    if (size < 10)
        return 0.1;
    if (size < 200)
        return 1;
    if (size < 1000)
        return 10;
    return 100;
}
} // namespace

std::optional<float> SteppedValue(float value, int direction)
{
    if (direction != 1 && direction != -1)
        return std::nullopt;
    return static_cast<float>(value + direction * StepFor(value));
}
