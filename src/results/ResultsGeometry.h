#pragma once
#include <array>
#include <optional>

// The results window's geometry as pure functions of sizes in twips, so that every rule can be
// checked without a screen. The window's resize handlers only apply them.

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct TwipsSize
{
    int width = 0;
    int height = 0;
    bool operator==(const TwipsSize&) const = default;
};

// The listening-position row: label, box, label, box, label, box from the left, each after the
// right edge of the one before it (widths in that order).
std::array<int, 6> ListeningRowLefts(const std::array<int, 6>& widths);

// The switch strip (check box, label, four times, widths in that order), placed from the right
// edge of a window of the given inner width; nothing when it would reach into the refresh image
// (whose right edge is given), and the strip then stays where it was.
std::optional<std::array<int, 8>> SwitchStripLefts(int windowWidth, const std::array<int, 8>& widths, int refreshRight);

// A tab panel: under its tab when the tab is shown, in the tab row's place when it is not; it
// fills the window to 120 twips from the right and bottom edges, and never below 2000 a side.
TwipsRect PanelPlace(int left, int tabTop, bool tabShown, int windowWidth, int windowHeight);

// What a panel of the given inner size gives its picture boxes: 240 twips less.
TwipsSize PanelContentSize(int panelWidth, int panelHeight);

// The response box above the impedance box on one panel: the response box is one row of boxes
// taller than the impedance box.
struct ResponseAndImpedance
{
    TwipsRect response;
    TwipsRect impedance;
};
ResponseAndImpedance SplitResponseAndImpedance(TwipsSize content, int rowHeight);

// The response graphs under the listening-position row, never below 200 twips high.
TwipsRect ResponseGraphPlace(int boxWidth, int boxHeight, int rowHeight);

// The scale caption and the two badges: right-aligned when they fit right of the fields,
// otherwise following them. The current places give the sizes (and the fine badge's top when
// the group follows the fields).
struct ScaleGroupPlaces
{
    TwipsRect caption;
    TwipsRect wide;
    TwipsRect fine;
};
ScaleGroupPlaces ScaleGroupPlace(int boxWidth, int fieldsRight, const TwipsRect& caption, const TwipsRect& wide,
                                 const TwipsRect& fine);

// The listening-position row with the scale group after it, on as many lines as the box's width
// needs. Where all of it fits on one line it stands as designed (ListeningRowLefts, ScaleGroupPlace).
// Where it would run past the box's right edge, a caption with its box, or the whole scale group,
// that does not fit on its line starts the next line, one row of boxes lower (the group
// right-aligned there when it fits), and the graphs start under the last line.
struct RowItemPlace
{
    int left = 0;
    int line = 0;
    bool operator==(const RowItemPlace&) const = default;
};
struct ListeningRowPlaces
{
    std::array<RowItemPlace, 6> row; // label, box, label, box, label, box
    ScaleGroupPlaces group;          // tops on the group's line
    int lines = 1;
};
ListeningRowPlaces ListeningRowPlace(int boxWidth, const std::array<int, 6>& widths, int rowHeight,
                                     const TwipsRect& caption, const TwipsRect& wide, const TwipsRect& fine);

// The polar box: the graph over the whole box (a side below 3000 taken as 2000), the reference
// frame at the bottom right and the microphone frame above it, with 60-twip margins.
struct PolarBoxPlaces
{
    TwipsRect graph;
    TwipsRect microphone;
    TwipsRect reference;
};
PolarBoxPlaces PolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference);
