#pragma once
#include "graphs/common/GraphColour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class BodeCurveStore;
class BodeView;
class TextMeasure;

// Geometry of the axes: tick positions, the grid-line list, the label list and the fitting of
// each curve's value scale to the plot rectangle. Everything is in twips and depends only on the
// store, the view's plot rectangle and pens, and the text extents of the target surface.
namespace BodeAxes {
inline constexpr int GridLineCapacity = 501;
inline constexpr int LabelCapacity = 201;
inline constexpr int ScaleTickCapacity = 101;
inline constexpr int GridTickCapacity = 501;

struct GridLine
{
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    GraphColour Color = 0;
    bool IsFrame = false;   // the frame rectangle with corners (X1, Y1) and (X2, Y2)
    std::int16_t Width = 1; // pen width in pixels
    bool operator==(const GridLine&) const = default;
};

struct ScaleLabel
{
    std::int32_t X = 0, Y = 0; // top-left corner of the text
    QString Text;
    GraphColour Color = 0;
    bool Bold = false;
    bool operator==(const ScaleLabel&) const = default;
};

struct TickList
{
    std::vector<float> Ticks;
    std::vector<std::int32_t> Positions;
    int LastTick() const { return static_cast<int>(Ticks.size()) - 1; }
};

// Ticks of an axis running from coordinate tFrom to tTo. A logarithmic axis (frequency) takes
// the values m x 10^e inside tMin..tMin x 10^tRange, visited with the mantissa in the outer loop,
// so they are not sorted; a linear axis steps tStep from tMin up to tMin + tRange. A span of 0
// counts as 50 and a step of 0 as 1. At most `capacity` ticks are written.
TickList ComputeTicks(float tFrom, float tTo, float tMin, float tRange, float tStep, bool logMode, int capacity);

// The value scale the horizontal grid lines follow: that of the reference curve, the first visible
// curve (curve 0 when none is).
struct GridScale
{
    float YMin = 0, YRange = 0, YMinStep = 0, YMaxStep = 0;
};
GridScale GridScaleOf(const BodeCurveStore& store);

// The frame (first, when shown), the vertical frequency lines and the horizontal lines of the
// reference curve's scale, as given or as it stands.
std::vector<GridLine> BuildGridLines(const BodeCurveStore& store, const BodeView& view, const GridScale& reference);
std::vector<GridLine> BuildGridLines(const BodeCurveStore& store, const BodeView& view);

// Appends one line per tick; orientation 0 vertical, 1 horizontal; kind 1 major, 2 fine.
void AppendGridLines(std::vector<GridLine>& lines, const BodeCurveStore& store, const BodeView& view, int orientation,
                     int kind, const TickList& ticks);

// The title label alone (or nothing when the title is hidden), centred on surfaceWidth.
std::vector<ScaleLabel> BuildTitleLabel(const BodeCurveStore& store, const BodeView& view, const TextMeasure& measure,
                                        double surfaceWidth, bool forPrinter);

// Re-centres the curve's scale on the mean of its drawn points; the span stays.
void AutoscaleCurve(BodeCurveStore& store, int curve);

// Fits every enabled curve's scale to the view's plot (autoscaling where the store has an autoscale
// pending) and makes the history traces follow their curves' scales.
void FitScales(BodeCurveStore& store, const BodeView& view);

// Appends the frequency labels and the labels of the scales as they stand. Returns the x positions
// of the four scale-label columns: inner left, inner right, outer left, outer right.
std::array<std::int32_t, 4> BuildScales(const BodeCurveStore& store, const BodeView& view, const TextMeasure& measure,
                                        double controlWidth, bool forPrinter, std::vector<ScaleLabel>& labels);

// Scale label of a tick: decimal point whatever the locale, no leading zero (".5", "-2.5").
QString ScaleTickText(float value);
// Frequency label of a tick ("20", "500", "2k", "200k"), or "" for ticks without a label.
QString FrequencyTickText(float value);
}
