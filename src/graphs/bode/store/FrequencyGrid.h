#pragma once
#include <array>

// The fixed logarithmic frequency grid every Bode graph shares: 501 points from 2 Hz to
// 200 kHz, 100 points per decade.
namespace FrequencyGrid {
inline constexpr int PointCount = 501;
inline constexpr int LastPoint = PointCount - 1;

using Table = std::array<float, PointCount>;

// Point 0 is 2 Hz; each further point is the previous one times 10^(decades / 500), carried in
// double precision and stored rounded to single, so the decade points come out exact.
Table BuildFrequencyTable();

// The table, built once on first use; it never changes afterwards.
const Table& Frequencies();
}
