#pragma once
#include "results/ResultsGeometry.h"

#include <array>
#include <optional>
#include <vector>

// Where the child-window layout puts the filter windows, the results window and the separate
// graph windows, as pure functions of sizes in twips of the main window's client area. 60 twips is
// the gap between two windows and between a window and the area's edge.

// The least width and height the results window is ever given.
inline constexpr int LeastResultsSize = 300;

// The column of filter windows at the left: the tops of the three windows (left edge 60), whose
// step is the first window's height plus a gap, or less so that the last one ends a gap above
// the bottom; the results window beside the column, or right-aligned in the area.
struct FilterColumnPlaces
{
    std::array<int, 3> filterTops{};
    TwipsRect results;
};
FilterColumnPlaces FilterColumnGeometry(TwipsSize client, TwipsSize firstFilter, bool resultsRightAligned);

// The row of visible filter windows along the bottom (in load order) and the results window over
// the full width above them. One window wider than the area does not overlap anything: with a
// single window there is no step to shrink.
struct FilterRowPlaces
{
    std::vector<TwipsRect> filters;
    TwipsRect results;
};
FilterRowPlaces FilterRowGeometry(TwipsSize client, const std::vector<TwipsSize>& visibleFilters);

// The main window's outer place that makes its client area just hold the row of filter windows,
// within the screen: a size larger than the screen is cut to it and the window moves to that
// screen edge. Its height gives the results window above the row at least the height in which
// the response and impedance graphs, one over the other, show their scales whole.
inline constexpr int LeastFittedResultsHeight = 7500;
TwipsRect FitMainWindowToRow(TwipsRect outer, TwipsSize client, const std::vector<TwipsSize>& visibleFilters,
                             TwipsSize screen);

// The freely placed windows: the results window over the upper half of its former place, the
// impedance window below it, the polar window under the low filter window down to the area's
// bottom.
struct SeparateWindowPlaces
{
    TwipsRect results;
    TwipsRect impedance;
    TwipsRect polar;
};
SeparateWindowPlaces SeparateWindowsGeometry(TwipsRect results, TwipsRect lowFilter, int clientHeight);

// The least height of the polar window in the separate-windows layout: its designed height, which
// holds the two frames beside the diagram.
inline constexpr int LeastPolarWindowHeight = 3015;
// What a filter window closed up under the next one still shows: its frame's top and its caption
// strip, with its title and check box, by which it is found and clicked to the front.
inline constexpr int FilterCaptionShown = 405;
// The height from which the polar window reads on a low area: its picture box holds the two frames
// below the graph's toolbox row, so that the graph keeps the box's width (its title whole), and a
// diagram whose level labels stand apart.
inline constexpr int ReadablePolarWindowHeight = 3600;
// The height the polar window takes below the filter column: a picture box as high as it is wide
// over the column's width, so that the diagram and its labels get the column's whole width; never
// below the designed height, and never so high that the filter windows above it, closed up, would
// show less than a fifth of each one and a gap: enough to see what each holds. Where that leaves
// the polar window less than the readable height, the column closes up further, down to the
// caption strips, for the polar window to reach it.
int PolarWindowHeight(TwipsSize client, TwipsSize firstFilter);
// Whether there is that room below the low filter window.
bool RoomForPolarWindow(TwipsSize client, TwipsRect lowFilter, int polarHeight);
// The tops of a filter column that leaves that room: the column at the left laid out in an area
// shortened by the polar window's height and a gap.
std::array<int, 3> FilterTopsAbovePolarWindow(TwipsSize client, TwipsSize firstFilter, int polarHeight);

// A freely placed window that the area no longer holds whole (the main window was made smaller):
// moved back inside, a gap from the edge it passed, and a resizable one made smaller where it is
// larger than the area. A window the area holds stays where it is.
TwipsRect KeepInsideArea(TwipsRect window, TwipsSize client, bool resizable);

// Less than 600 pixels of outer height, or a maximised results window, leaves no room for the
// graphs side by side: the three-tab variant is taken.
bool SmallScreen(int outerHeightTwips, double twipsPerPixelY, bool resultsMaximised);

// The tab that shows the same graph after the switch from three tabs to two (response and
// impedance share tab 0, polar is tab 1), and from two to three (nothing when the polar tab,
// which has no single counterpart, was selected).
int TabFromThreeToTwo(int tab);
std::optional<int> TabFromTwoToThree(int tab);
