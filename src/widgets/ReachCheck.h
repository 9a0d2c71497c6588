#pragma once
#include "widgets/TextFit.h"

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

// Two controls drawn to overlap (neighbouring tab pictures) carry this property; the check below
// lets them.
inline constexpr const char* kOverlapsNeighboursProperty = "tarvoOverlapsNeighbours";
// A control that paints texts of its own (a read-out panel) carries this property: nothing may be
// drawn over any of it.
inline constexpr const char* kPaintsTextsProperty = "tarvoPaintsTexts";

// A picture with lines drawn in it that no text written on it may stand on (a rim, a slanted edge)
// carries them in this property, as a QRegion in its own coordinates: a text drawn over it keeps
// at least kClearOfLines pixels from them.
inline constexpr const char* kKeepTextsClearProperty = "tarvoKeepTextsClear";
inline constexpr int kClearOfLines = 2;
// A picture that hides what lies beneath it only within a shape of its own (a tab, transparent
// round its trapezoid) carries that shape in this property, as a QRegion in its own coordinates:
// lines of a picture beneath it show only outside it.
inline constexpr const char* kHidesWithinProperty = "tarvoHidesWithin";

// A control that paints texts of its own at places it chooses (a graph's title beside the graph's
// toolbox) tells the check where they stand: none of them may lie under a control drawn over it,
// its own children included, nor outside what shows of it, and the texts of one column (standing
// at one left edge) stand apart, at least a pixel between any two.
class PaintedTexts
{
public:
    struct Text
    {
        QString text;
        QRect place; // in the control's coordinates
    };
    virtual std::vector<Text> PaintedTextPlaces() const = 0;

protected:
    ~PaintedTexts() = default;
};

// Every visible control of the window that the user cannot fully see or reach:
// - cut: part of it lies outside its holders or outside the window's visible area (a child window
//   of the main window is seen through the main window's area);
// - covered: another control, or an opaque panel, is drawn over its text, or over any of it when it
//   is a picture (a transparent caption on its own picture is part of the picture);
// - a painted text (see PaintedTexts) cut, covered, or meeting another of its column;
// - a text standing on the lines, where they show, of a picture it is drawn over
//   (kKeepTextsClearProperty, kHidesWithinProperty);
// - unclickable: an enabled control the user clicks has no spot left where a click reaches it.
// A child window of the main window is a window of its own: it is checked by itself, and windows
// that overlap each other are the layout's matter.
std::vector<TextFitFault> FindReachFaults(const QWidget& window);
