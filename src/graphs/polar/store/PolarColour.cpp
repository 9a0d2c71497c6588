/*
 * Lightens or darkens a packed colour one byte at a time, so no component carries into its
 * neighbour.
 */
#include "graphs/polar/store/PolarColour.h"

#include <algorithm>
#include <cmath>

PolarColour PolarAdjustBrightness(PolarColour colour, int percent)
{
    percent = std::clamp(percent, -100, 100);
    // 50 adds 64, -50 takes away 50.
    const int step = percent > 0 ? static_cast<int>(std::nearbyint(percent * 128.0 / 100.0)) : percent;
    PolarColour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int component = std::clamp(((colour >> shift) & 0xFF) + step, 0, 255);
        result |= component << shift;
    }
    return result;
}
