/*
 * Computes, in twips, where the filter, results and separate graph windows go inside the main
 * window's client area. The functions keep no state: sizes and rectangles come in, and new places
 * go out, mostly a fixed gap apart. The polar functions build on the filter column, whose layout
 * is run again on a shortened area to free room below it.
 */
#include "shell/LayoutGeometry.h"

#include "base/RoundEven.h"

#include <algorithm>

namespace {
constexpr int kGap = 60;

int Half(int twips) { return RoundEven(twips / 2.0); }
} // namespace

FilterColumnPlaces FilterColumnGeometry(TwipsSize client, TwipsSize firstFilter, bool resultsRightAligned)
{
    // Filters that do not fit one below the other overlap evenly, the last ending a gap above the
    // bottom. With client height 6000 and filter height 2400, the step drops from 2460 to 1740 and
    // the tops are 60, 1800 and 3540.
    int step = firstFilter.height + kGap;
    if (kGap + 3 * step > client.height - kGap)
        step = Half(client.height - firstFilter.height - 2 * kGap);
    FilterColumnPlaces places;
    for (int i = 0; i < 3; ++i)
        places.filterTops[static_cast<std::size_t>(i)] = kGap + i * step;
    const int columnRight = firstFilter.width + 2 * kGap;
    const int width = std::max(client.width - columnRight - kGap, LeastResultsSize);
    const int height = std::max(client.height - 2 * kGap, LeastResultsSize);
    // Both alignments give the same left edge until the least width applies; then right alignment
    // covers part of the column instead of running past the client's right edge.
    const int left = resultsRightAligned ? client.width - width - kGap : columnRight;
    places.results = {left, kGap, width, height};
    return places;
}

FilterRowPlaces FilterRowGeometry(TwipsSize client, const std::vector<TwipsSize>& visibleFilters)
{
    FilterRowPlaces places;
    const int n = static_cast<int>(visibleFilters.size());
    int lastHeight = 0;
    for (int k = 0; k < n; ++k) {
        const TwipsSize filter = visibleFilters[static_cast<std::size_t>(k)];
        lastHeight = filter.height + 2 * kGap;
        int step = filter.width + kGap;
        // A row too wide for the client overlaps. Three filters 3940 wide in a client of 10000 get
        // a step of 2970, so the last ends at 9940. The test on n also prevents a division by
        // zero.
        if (n > 1 && n * step > client.width)
            step = RoundEven(static_cast<double>(client.width - step) / (n - 1)) - 30;
        places.filters.push_back({kGap + k * step, client.height - lastHeight + kGap, filter.width, filter.height});
    }
    const int resultsHeight = n > 0 ? client.height - kGap - lastHeight : client.height - kGap;
    places.results = {kGap, kGap, client.width - 2 * kGap, resultsHeight};
    return places;
}

TwipsRect FitMainWindowToRow(TwipsRect outer, TwipsSize client, const std::vector<TwipsSize>& visibleFilters,
                             TwipsSize screen)
{
    const int frameWidth = outer.width - client.width;
    const int frameHeight = outer.height - client.height;
    int rowWidth = 0;
    int lastHeight = 0;
    for (const TwipsSize filter : visibleFilters) {
        rowWidth += filter.width + 2 * kGap;
        lastHeight = filter.height + 2 * kGap;
    }
    // The row's height and a half gives the results window a row's height and a half: with
    // windows of a low filter row too little for the response graph over the impedance graph,
    // so the results window keeps at least its readable height above the row.
    const int height = std::max(RoundEven(2.5 * lastHeight), lastHeight + LeastFittedResultsHeight);
    // The sizes are worked out for the client area, so the frame is added back to get the outer
    // size.
    TwipsRect fitted{outer.left, outer.top, frameWidth + rowWidth - kGap, frameHeight + height};
    if (fitted.width > screen.width) {
        fitted.width = screen.width;
        fitted.left = 0;
    }
    if (fitted.height > screen.height) {
        fitted.height = screen.height;
        fitted.top = 0;
    }
    return fitted;
}

SeparateWindowPlaces SeparateWindowsGeometry(TwipsRect results, TwipsRect lowFilter, int clientHeight)
{
    const int half = Half(results.height - kGap);
    const int polarTop = lowFilter.top + lowFilter.height + kGap;
    return {{results.left + kGap, results.top, results.width - kGap, half},
            {results.left + kGap, results.top + half + kGap, results.width - kGap, half},
            {lowFilter.left + kGap, polarTop, lowFilter.width - kGap, clientHeight - polarTop - kGap}};
}

// Aims at a square picture box: a filter 5000 wide gives a window 4940 wide and 5300 high, with a
// box of 4700 each way.
int PolarWindowHeight(TwipsSize client, TwipsSize firstFilter)
{
    // The polar window is a gap narrower than the column; its picture box is 240 twips narrower
    // and 600 twips lower than the window.
    const int square = firstFilter.width - kGap - 240 + 600;
    // A closed-up column shows a fifth of each window above the last one and a gap, or, on a low
    // area, as little as the caption strip of each.
    const int belowLast = client.height - kGap - (firstFilter.height + 2 * kGap);
    const int fifths = belowLast - 2 * (firstFilter.height / 5 + kGap);
    const int strips = belowLast - 2 * (FilterCaptionShown + kGap);
    // The column closes up beyond the fifths only as far as a readable polar window needs, and no
    // further than the caption strips.
    const int mostLeft = fifths >= ReadablePolarWindowHeight ? fifths : std::min(ReadablePolarWindowHeight, strips);
    return std::max(LeastPolarWindowHeight, std::min(square, mostLeft));
}

bool RoomForPolarWindow(TwipsSize client, TwipsRect lowFilter, int polarHeight)
{
    // This is the height SeparateWindowsGeometry gives the polar window, so the two formulas must
    // stay in step.
    return client.height - (lowFilter.top + lowFilter.height + kGap) - kGap >= polarHeight;
}

std::array<int, 3> FilterTopsAbovePolarWindow(TwipsSize client, TwipsSize firstFilter, int polarHeight)
{
    const TwipsSize above{client.width, client.height - polarHeight - kGap};
    return FilterColumnGeometry(above, firstFilter, false).filterTops;
}

namespace {
void KeepInside(int& start, int& length, int room, bool resizable)
{
    // The length is cut first because the new start depends on it.
    if (resizable && length > room - 2 * kGap)
        length = std::max(room - 2 * kGap, LeastResultsSize);
    if (start + length > room)
        start = room - length - kGap;
    // Comes last, so a window longer than the room keeps its left or top edge in view and overruns
    // the far side.
    start = std::max(start, 0);
}
} // namespace

TwipsRect KeepInsideArea(TwipsRect window, TwipsSize client, bool resizable)
{
    KeepInside(window.left, window.width, client.width, resizable);
    KeepInside(window.top, window.height, client.height, resizable);
    return window;
}

bool SmallScreen(int outerHeightTwips, double twipsPerPixelY, bool resultsMaximised)
{
    // At 15 twips per pixel, a height below 9000 twips counts as small.
    return 600 * twipsPerPixelY > outerHeightTwips || resultsMaximised;
}

int TabFromThreeToTwo(int tab) { return tab == 2 ? 1 : 0; }

// Not a full inverse of TabFromThreeToTwo: the middle of three tabs becomes 0 there and comes back
// as 0, so 1 is never returned.
std::optional<int> TabFromTwoToThree(int tab)
{
    if (tab == 0)
        return 0;
    if (tab == 1)
        return 2;
    return std::nullopt;
}
