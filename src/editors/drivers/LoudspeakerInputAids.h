#pragma once
#include <optional>

// The driver editor's value step: one step up (direction +1) or down (-1) from the value, sized by
// the value's magnitude before the step (0.01 below 1, 0.1 below 10, 1 below 200, 10 below 1000,
// else 100), with no limit either way. Nothing for another direction.
std::optional<float> SteppedValue(float value, int direction);
