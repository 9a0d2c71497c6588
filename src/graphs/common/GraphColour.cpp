/*
 * Splits packed colours into bytes and shifts their brightness by the same step in each component.
 */
#include "graphs/common/GraphColour.h"

#include "base/RoundEven.h"

#include <algorithm>
#include <cmath>

std::array<std::uint8_t, 4> ColorToBytes(GraphColour colour)
{
    // Unsigned, so that the shifts bring in zeros even for a negative colour.
    const auto bits = static_cast<std::uint32_t>(colour);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
            static_cast<std::uint8_t>((bits >> 16) & 0xFF), static_cast<std::uint8_t>(bits >> 24)};
}

GraphColour AdjustBrightness(GraphColour colour, int percent)
{
    const int red = colour % 256;
    const int green = (colour / 256) % 256;
    const int blue = (colour / 65536) % 256;
    // A history capture at fade 21 asks for 105 percent and is held to 100 here.
    percent = std::clamp(percent, -100, 100);
    const int step = percent > 0 ? RoundEven(percent * 128.0 / 100.0) : percent;
    const auto limit = [](int component) { return std::clamp(component, 0, 255); };
    return RgbColour(limit(red + step), limit(green + step), limit(blue + step));
}
