#pragma once
#include <array>
#include <cstdint>

// Colours of the graphs are 32-bit values 0x00BBGGRR: red in the lowest byte, then green, then
// blue. They are stored, persisted and compared in this form; painting code converts them once,
// through ToQColor (widgets/QtColour.h).
using GraphColour = std::int32_t;

constexpr GraphColour RgbColour(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The four bytes of a colour in memory order: red, green, blue, high byte.
std::array<std::uint8_t, 4> ColorToBytes(GraphColour colour);

// The colour lightened (percent > 0) or darkened (percent < 0). Percent is limited to
// -100..100; lightening adds percent * 128 / 100 to each component, darkening adds percent,
// so +100 lifts every component by 128 and -100 takes 100 from it; components stay in 0..255.
GraphColour AdjustBrightness(GraphColour colour, int percent);
