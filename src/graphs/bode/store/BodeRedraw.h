#pragma once
#include "graphs/bode/store/BodeAxes.h"
#include "graphs/bode/store/BodeTrace.h"
#include "graphs/bode/store/BodeView.h"

#include <array>
#include <cstdint>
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

// What the state step of a redraw leaves for the picture that follows it: the state that step
// changed but the picture still shows as the redraw found it. The grid is laid before the scales
// are fitted, so it follows the reference curve's scale from before an autoscale; the history
// traces are the entries from before the step's capture, which draws its traces from the next
// redraw on.
struct PreparedRedraw
{
    BodeAxes::GridScale GridScale;
    int HistoryPosition = -1;
    std::uint64_t HistoryGeneration = 0;
    // Entries 0.. as they were, where the capture wrapped the ring onto them.
    std::vector<BodeCurve> OverwrittenHistory;

    // The history entry `index` (0..HistoryPosition) as the redraw found it, its scale fitted.
    const BodeCurve& HistoryEntry(const BodeCurveStore& store, int index) const;
};

// The state step of a redraw of a control width x height twips, which runs before anything is
// composed: lays out the view's plot rectangle from the text extents, fits the scales (autoscaling
// where pending, the history traces following their curves), lets the view's fade counter fall,
// copies the enabled visible permanent curves into the history ring when a capture is due, and
// serves the capture and the pending autoscale as a finished redraw does. A CurvesChanged report
// that arrives after this step stays pending in the view for the caller.
PreparedRedraw PrepareRedraw(BodeCurveStore& store, BodeView& view, const TextMeasure& measure, std::int32_t width,
                             std::int32_t height);

// The picture of a prepared redraw, which only reads the store: the title, grid and scale labels,
// the history traces (unless the caller keeps them on a layer of its own) and the enabled visible
// curves.
enum class HistoryTraces { InPicture, OnALayer };
BodePicture ComposeRedraw(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                          const TextMeasure& measure, std::int32_t width, std::int32_t height,
                          HistoryTraces traces = HistoryTraces::InPicture);

// The history traces of a prepared redraw from entry `first` on, with the plot they are drawn in.
BodePicture ComposeHistory(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                           int first);

// Everything the drawn history traces of a prepared redraw depend on: a drawing of the traces
// stays right while this stays the same.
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
HistoryLayerKey MakeHistoryLayerKey(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                                    std::int32_t width, std::int32_t height);

// The history entries of a prepared redraw as it traces them (scales in step with their curves),
// with the plot geometry they are traced on: kept, they trace later exactly as they would have been
// traced then, whatever the store has become.
struct HistorySnapshot
{
    std::vector<BodeCurve> Entries;
    std::array<std::int32_t, FrequencyGrid::PointCount> PointX{};
    int PenDownIndex = 0, PenUpIndex = 0;
    std::int32_t GraphY1 = 0, GraphY2 = 0;
    int SmoothingWindow = 0;
};
HistorySnapshot SnapshotHistory(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared);
std::vector<BodeStroke> TraceSnapshot(const HistorySnapshot& snapshot);

// The plot rectangle on a printer page (printer twips) and the ratio of the screen's twips per
// pixel to the printer's, which widens every pen so that a line prints as wide as it shows.
struct BodePrintFrame
{
    double PrintableWidth = 0;
    std::int32_t GraphX1 = 0, GraphX2 = 0, GraphY1 = 0, GraphY2 = 0;
    float LineWidthFactor = 1;
};

// The view of a page: the screen's, with the frame's plot rectangle and widened pens.
BodeView PrintView(const BodeView& screen, const BodePrintFrame& frame);
// The state step of printing on a page's view: the scales are fitted to the page (autoscaling as
// the screen's view has it pending). Nothing is captured into the history and no fade counter falls.
PreparedRedraw PreparePrint(BodeCurveStore& store, const BodeView& page);
// The printed picture of a prepared print, which only reads the store: the title is PrintTitle
// centred on the printable width, and the scales, grid, traces and curves are built for the page
// with widened pens.
BodePicture ComposePrint(const BodeCurveStore& store, const BodeView& page, const PreparedRedraw& prepared,
                         const TextMeasure& measure, const BodePrintFrame& frame);
