#pragma once
#include "graphs/bode/store/BodeAxes.h"
#include "graphs/bode/store/BodeTrace.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class BodeCurveStore;
class TextMeasure;

// Everything one redraw paints, in twips and painting order: the grid (with the plot fill in the
// frame entry), the history traces, the current curves, the labels.
struct BodeStroke
{
    GraphColour Color = 0;
    std::int16_t Width = 1; // pixels; curves and traces are always drawn with solid lines
    std::vector<TraceRun> Runs;
    bool operator==(const BodeStroke&) const = default;
};

struct BodePicture
{
    std::int32_t Width = 0; // the control, twips
    std::int32_t Height = 0;
    std::int32_t GraphX1 = 0, GraphX2 = 0, GraphY1 = 0, GraphY2 = 0;
    GraphColour BackColor = 0;
    GraphColour GraphBackColor = 0;
    bool GradientBackground = false;
    std::vector<BodeAxes::GridLine> GridLines;
    std::vector<BodeAxes::ScaleLabel> Labels;
    std::vector<BodeStroke> History;
    std::vector<BodeStroke> Curves;
    bool operator==(const BodePicture&) const = default;
};

// Everything the drawn history traces depend on once the scales are built: a drawing of the
// traces stays right while this stays the same.
struct HistoryLayerKey
{
    std::uint64_t Generation = 0;
    int Position = -1;
    std::int32_t Width = 0, Height = 0;
    std::int32_t GraphX1 = 0, GraphX2 = 0, GraphY1 = 0, GraphY2 = 0;
    int PenDownIndex = 0, PenUpIndex = 0;
    float xMin = 0, xRange = 0;
    std::int32_t Smoothing = 0;
    std::array<float, 40> CurveScales{}; // YMin and YRange of every curve, which the traces follow
    bool operator==(const HistoryLayerKey&) const = default;
    // How many traces were captured since a drawing of `drawn` was made, everything else alike,
    // so that the drawing stays right once they are drawn on top of it; -1 when it must be redrawn.
    int TracesAddedTo(const HistoryLayerKey& drawn) const;
    // The same traces as in a drawing of `drawn`, on a plot of another size only: the drawing
    // stretched to this plot shows them nearly as they are.
    bool SameTracesResized(const HistoryLayerKey& drawn) const;
};
HistoryLayerKey MakeHistoryLayerKey(const BodeCurveStore& store, std::int32_t width, std::int32_t height);

// Asked once the scales are built which history entries must be traced: the first one of them,
// the rest up to HistoryPosition following. A caller that keeps a drawing of the traces answers
// past HistoryPosition while its drawing is still right, and with the first new entry when only
// new traces have to be added to it (see HistoryLayerKey).
using HistoryTracing = std::function<int(const BodeCurveStore&)>;

// The history entries 0..HistoryPosition as a redraw traces them (scales in step with their
// curves), with the plot geometry they are traced on: kept, they trace later exactly as they
// would have been traced then, whatever the store has become.
struct HistorySnapshot
{
    std::vector<BodeCurve> Entries;
    std::array<std::int32_t, FrequencyGrid::PointCount> PointX{};
    int PenDownIndex = 0, PenUpIndex = 0;
    std::int32_t GraphY1 = 0, GraphY2 = 0;
    int SmoothingWindow = 0;
};
HistorySnapshot SnapshotHistory(const BodeCurveStore& store);
std::vector<BodeStroke> TraceSnapshot(const HistorySnapshot& snapshot);

// The state side of a redraw of a control width x height twips: lays out the plot rectangle from
// the text extents, rebuilds the title, grid and scales, traces the history (what the caller does
// not keep of it) and the enabled visible curves, copies the permanent curves into the history ring when
// a capture is due, lets the fade counter fall, and ends the capture and the pending autoscale as
// a finished redraw does. A CurvesChanged report that arrives after the curves were traced stays
// pending for the caller.
BodePicture ComposeRedraw(BodeCurveStore& store, const TextMeasure& measure, std::int32_t width, std::int32_t height,
                          const HistoryTracing& traceHistory = {});

// The plot rectangle on a printer page (printer twips) and the ratio of the screen's twips per
// pixel to the printer's, which widens every pen so that a line prints as wide as it shows.
struct BodePrintFrame
{
    double PrintableWidth = 0;
    std::int32_t GraphX1 = 0, GraphX2 = 0, GraphY1 = 0, GraphY2 = 0;
    float LineWidthFactor = 1;
};

// The printed picture: the store's plot rectangle becomes the frame's (the caller restores it),
// the title is PrintTitle centred on the printable width, and the scales, grid, traces and curves
// are built for the page with widened pens. Nothing is captured into the history and the fade
// counter stays.
BodePicture ComposePrint(BodeCurveStore& store, const TextMeasure& measure, const BodePrintFrame& frame);
