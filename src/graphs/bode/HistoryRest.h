#pragma once
#include <algorithm>
#include <cstdint>

// How long a graph shown with its traces stretched waits for the next size before it draws them
// exactly, given the gap since the size before (negative when there was none). A drag's sizes
// come a frame apart, but further apart on a busy machine or from a slow tool: the wait is twice
// the last gap, so that a drag in progress never pays for an exact drawing, and never shorter than
// a short rest. A gap longer than a drag's sizes ever lie apart starts a new drag.
inline int HistoryRestMs(std::int64_t gapMs)
{
    constexpr int ShortestRestMs = 120;
    constexpr int LongestGapInADragMs = 250;
    if (gapMs < 0 || gapMs > LongestGapInADragMs)
        return ShortestRestMs;
    return std::max(ShortestRestMs, 2 * static_cast<int>(gapMs));
}
