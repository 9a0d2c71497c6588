#pragma once
#include <cstdint>

// Colours of the polar graph are 32-bit values 0x00BBGGRR: red in the lowest byte, then green,
// then blue. They are stored, persisted and compared in this form.
using PolarColour = std::int32_t;

constexpr PolarColour PolarRgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The colour lightened (percent > 0) or darkened (percent < 0). Percent is limited to
// -100..100; lightening adds percent * 128 / 100 (halves to even) to each of red, green and
// blue, darkening adds percent itself; every component stays in 0..255.
PolarColour PolarAdjustBrightness(PolarColour colour, int percent);
