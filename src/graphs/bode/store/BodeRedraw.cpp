/*
 * Builds what a Bode graph paints, in twips, in two steps. PrepareRedraw or PreparePrint runs
 * first and may change the store: it fits the scales, and on the screen also captures curves into
 * the history. The Compose functions then read the store as const, and turn to the PreparedRedraw
 * for what the first step has altered since. The screen and the page share the grid, scale and
 * curve code and differ in plot rectangle, pen width and title. HistoryLayerKey and
 * HistorySnapshot serve a caller that keeps the history traces apart from the picture.
 */
#include "graphs/bode/store/BodeRedraw.h"

#include "base/ParallelFor.h"
#include "base/RoundEven.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int TracesWorthAThread = 50;

BodeStroke Stroke(const BodeCurve& curve, const TraceGeometry& geometry, float widthFactor = 1)
{
    // The factor is applied before rounding, so a pen of 2 at a factor of 4.2 becomes 8. The
    // screen's factor of 1 leaves the width as it is.
    const auto width = static_cast<std::int16_t>(RoundEven(curve.Width * static_cast<double>(widthFactor)));
    return {curve.Color, width, TracePath(curve, geometry)};
}

// The traces of `count` entries, side by side on the thread pool when there are many.
template <typename EntryAt>
std::vector<BodeStroke> TraceEntries(int count, const EntryAt& entryAt, const TraceGeometry& geometry,
                                     float widthFactor = 1)
{
    // A negative count is an empty range: with HistoryPosition 4 and first 7 it is -2, and no
    // trace is made. The vector has its full size before the work is split, so the threads assign
    // to slots of their own and nothing is reallocated under them.
    std::vector<BodeStroke> traces(static_cast<std::size_t>(std::max(0, count)));
    ParallelFor(count, ParallelParts(count, TracesWorthAThread), [&](int begin, int end) {
        for (int k = begin; k < end; ++k)
            traces[static_cast<std::size_t>(k)] = Stroke(entryAt(k), geometry, widthFactor);
    });
    return traces;
}

// The history entries from `first` on, as the redraw found them.
std::vector<BodeStroke> TraceHistory(const BodeCurveStore& store, const PreparedRedraw& prepared, int first,
                                     const TraceGeometry& geometry, float widthFactor)
{
    const auto entryAt = [&](int k) -> const BodeCurve& { return prepared.HistoryEntry(store, first + k); };
    // HistoryPosition is the index of the last entry, hence the + 1: position 9 from entry 7 on
    // gives three traces, 7, 8 and 9. An empty history has position -1 and gives none.
    return TraceEntries(prepared.HistoryPosition + 1 - first, entryAt, geometry, widthFactor);
}

void CopyPlot(BodePicture& picture, const BodeView& view)
{
    picture.GraphX1 = view.GraphX1();
    picture.GraphX2 = view.GraphX2();
    picture.GraphY1 = view.GraphY1();
    picture.GraphY2 = view.GraphY2();
}

void CopyFrame(BodePicture& picture, const BodeGraphSettings& s, const BodeView& view, std::int32_t width,
               std::int32_t height)
{
    picture.Width = width;
    picture.Height = height;
    CopyPlot(picture, view);
    picture.BackColor = s.BackColor;
    picture.GraphBackColor = s.GraphBackColor;
    picture.GradientBackground = s.GradientBackground;
}

// The geometry points at the view's x table instead of copying it, so it must not outlive that
// table. SnapshotHistory copies the table for tracing at a later time.
TraceGeometry GeometryOf(const BodeCurveStore& store, const BodeView& view)
{
    const BodeGraphSettings& s = store.Settings();
    return {&view.PointX(store), s.PenDownIndex, s.PenUpIndex,
            view.GraphY1(),      view.GraphY2(), SmoothingWindow(s.Smoothing)};
}

void LayOutPlot(BodeView& view, const TextMeasure& measure, std::int32_t width, std::int32_t height)
{
    const QString digits = QStringLiteral("00000");
    const double textHeight = measure.TextHeight(digits);
    const double textWidth = measure.TextWidth(digits);
    // Both side margins come from the rounded x1, so they are equal. With digits 400 wide and 200
    // high on a control of 9000 x 6000, the plot runs from 860 to 8140 across and from 430 to 5770
    // down.
    const std::int32_t x1 = RoundEven(2 * (textWidth + 30));
    const std::int32_t x2 = width - x1;
    const std::int32_t y1 = RoundEven(2 * textHeight + 30);
    const std::int32_t y2 = RoundEven(height - textHeight - 30);
    view.SetPlotRectangle(x1, x2, y1, y2);
}

// What a redraw and a print both compose from the store as prepared: the title, the grid, the
// scales along a surface `width` twips wide, and the shown curves.
BodePicture ComposeAxesAndCurves(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                                 const TextMeasure& measure, double width, bool printing, const TraceGeometry& geometry)
{
    const float widthFactor = view.LineWidthFactor();
    BodePicture picture;
    // The title is assigned and the scales are then handed the same list. The other way round, the
    // assignment would throw the scale labels away.
    picture.Labels = BodeAxes::BuildTitleLabel(store, view, measure, width, printing);
    picture.GridLines = BodeAxes::BuildGridLines(store, view, prepared.GridScale);
    BodeAxes::BuildScales(store, view, measure, width, printing, picture.Labels);
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        const BodeCurve& curve = store.Curve(c);
        // Hidden curves leave no gap, so a place in picture.Curves is not a curve number: with
        // only curves 0 and 4 shown they are strokes 0 and 1.
        if (curve.Enabled && curve.Visible)
            picture.Curves.push_back(Stroke(curve, geometry, widthFactor));
    }
    return picture;
}

// Fits the scales to the plot as it now lies; what the picture keeps of the store as found is
// taken before that, or before the capture that may follow.
PreparedRedraw FitScalesAsFound(BodeCurveStore& store, const BodeView& view)
{
    PreparedRedraw prepared;
    prepared.GridScale = BodeAxes::GridScaleOf(store);
    BodeAxes::FitScales(store, view);
    // Read before PrepareRedraw captures, so the picture counts only the entries that were there
    // already. A print captures nothing, and there the two values simply match the store.
    prepared.HistoryPosition = store.HistoryPosition();
    prepared.HistoryGeneration = store.HistoryGeneration();
    return prepared;
}
}

// Entries the capture wrote over come from the saved copies, the others from the store. With three
// saved, index 2 is a copy and index 3 the store's own. The reference points into one or the
// other, so it holds only while both stay unchanged.
const BodeCurve& PreparedRedraw::HistoryEntry(const BodeCurveStore& store, int index) const
{
    if (index >= 0 && index < static_cast<int>(OverwrittenHistory.size()))
        return OverwrittenHistory[static_cast<std::size_t>(index)];
    return store.HistoryEntry(index);
}

PreparedRedraw PrepareRedraw(BodeCurveStore& store, BodeView& view, const TextMeasure& measure, std::int32_t width,
                             std::int32_t height)
{
    // The factor and the plot rectangle must be set before the scales are fitted, because the
    // fitting is given this view.
    view.SetLineWidthFactor(1);
    LayOutPlot(view, measure, width, height);
    PreparedRedraw prepared = FitScalesAsFound(store, view);

    // Curves reported until here are drawn and captured by this redraw.
    view.StepFade(store);
    view.TakeCurvesReports(store);
    // The view's ask comes first so that it is taken even when the store has a capture due anyway.
    // Swapped, the short circuit would skip the call and leave the ask standing for a later
    // redraw.
    if (view.TakeCaptureAsk() || store.m_captureDue) {
        // The curves are gathered before any is captured, because their number decides which old
        // entries must be saved first.
        std::vector<int> permanent;
        for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
            const BodeCurve& curve = store.Curve(c);
            if (curve.Enabled && curve.Visible && curve.Permanent)
                permanent.push_back(c);
        }
        // The number of entries at the start of the ring that the captures will reach. With a
        // capacity of 100, position 97 and four curves it is 97 + 4 + 1 - 100 = 2: the captures
        // fill 98 and 99, then 0 and 1. Zero or less means that nothing is overwritten.
        const int overwritten = prepared.HistoryPosition + static_cast<int>(permanent.size()) + 1
            - BodeCurveStore::HistoryCapacity;
        for (int k = 0; k < overwritten; ++k)
            prepared.OverwrittenHistory.push_back(store.HistoryEntry(k));
        // This has to follow the copying above, or the saved entries would already be the new
        // ones. The fade value is the one left by this redraw's StepFade.
        for (int c : permanent)
            store.CaptureCurve(c, view.Fade());
    }

    store.m_captureDue = false;
    // An autoscale asked for before any curves were reported stays pending, so that a later redraw
    // can still carry it out.
    if (store.m_curvesReported)
        store.m_autoscalePending = false;
    return prepared;
}

// The width and height must be those given to PrepareRedraw, since the view's plot rectangle was
// laid out for them. With HistoryTraces::OnALayer the picture's History stays empty.
BodePicture ComposeRedraw(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                          const TextMeasure& measure, std::int32_t width, std::int32_t height, HistoryTraces traces)
{
    const TraceGeometry geometry = GeometryOf(store, view);
    BodePicture picture = ComposeAxesAndCurves(store, view, prepared, measure, width, false, geometry);
    CopyFrame(picture, store.Settings(), view, width, height);
    if (traces == HistoryTraces::InPicture)
        picture.History = TraceHistory(store, prepared, 0, geometry, view.LineWidthFactor());
    return picture;
}

// A first below 0 means the whole history, and one beyond HistoryPosition gives no traces. Only
// the plot rectangle of the frame is filled in; the size and colours keep their zero defaults.
BodePicture ComposeHistory(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared, int first)
{
    BodePicture picture;
    CopyPlot(picture, view);
    picture.History = TraceHistory(store, prepared, std::max(0, first), GeometryOf(store, view),
                                   view.LineWidthFactor());
    return picture;
}

// Generation and position come from the prepared redraw and not from the store, which may already
// hold this redraw's capture. The next redraw's key then shows those entries as added.
HistoryLayerKey MakeHistoryLayerKey(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                                    std::int32_t width, std::int32_t height)
{
    const BodeGraphSettings& s = store.Settings();
    HistoryLayerKey key{prepared.HistoryGeneration,
                        prepared.HistoryPosition,
                        width,
                        height,
                        view.GraphX1(),
                        view.GraphX2(),
                        view.GraphY1(),
                        view.GraphY2(),
                        s.PenDownIndex,
                        s.PenUpIndex,
                        s.xMin,
                        s.xRange,
                        s.Smoothing,
                        {}};
    // Curve 3 fills slots 6 and 7. Hidden curves count too, because their old traces in the
    // history follow their scales all the same.
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        key.CurveScales[static_cast<std::size_t>(2 * c)] = store.Curve(c).YMin;
        key.CurveScales[static_cast<std::size_t>(2 * c + 1)] = store.Curve(c).YRange;
    }
    return key;
}

int HistoryLayerKey::TracesAddedTo(const HistoryLayerKey& drawn) const
{
    // With generation and position made equal, the comparison covers all the other fields,
    // including any added to the struct later. A width that went from 9000 to 9015 gives -1 even
    // if one trace was added as well.
    HistoryLayerKey sameTraces = drawn;
    sameTraces.Generation = Generation;
    sameTraces.Position = Position;
    if (!(sameTraces == *this))
        return -1;
    return FadingHistory<BodeCurve>::EntriesAppended(drawn.Generation, drawn.Position, Generation, Position);
}

bool HistoryLayerKey::SameTracesResized(const HistoryLayerKey& drawn) const
{
    HistoryLayerKey sameSize = drawn;
    sameSize.Width = Width;
    sameSize.Height = Height;
    sameSize.GraphX1 = GraphX1;
    sameSize.GraphX2 = GraphX2;
    sameSize.GraphY1 = GraphY1;
    sameSize.GraphY2 = GraphY2;
    // Identical keys give false, since nothing was resized. So does a resize along with a new
    // capture, because generation and position are still compared.
    return sameSize == *this && !(drawn == *this);
}

// Copies the entries, the x table and the smoothing window, so that later changes to the store or
// the view do not reach the snapshot.
HistorySnapshot SnapshotHistory(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared)
{
    const BodeGraphSettings& s = store.Settings();
    HistorySnapshot snapshot;
    snapshot.Entries.reserve(static_cast<std::size_t>(std::max(0, prepared.HistoryPosition + 1)));
    for (int k = 0; k <= prepared.HistoryPosition; ++k)
        snapshot.Entries.push_back(prepared.HistoryEntry(store, k));
    snapshot.PointX = view.PointX(store);
    snapshot.PenDownIndex = s.PenDownIndex;
    snapshot.PenUpIndex = s.PenUpIndex;
    snapshot.GraphY1 = view.GraphY1();
    snapshot.GraphY2 = view.GraphY2();
    snapshot.SmoothingWindow = SmoothingWindow(s.Smoothing);
    return snapshot;
}

// The pens keep their own width, which matches a screen view, where PrepareRedraw sets the factor
// to 1. The geometry points into the snapshot, which must stay alive during the call.
std::vector<BodeStroke> TraceSnapshot(const HistorySnapshot& snapshot)
{
    const TraceGeometry geometry{&snapshot.PointX, snapshot.PenDownIndex, snapshot.PenUpIndex,
                                 snapshot.GraphY1, snapshot.GraphY2,      snapshot.SmoothingWindow};
    const auto entryAt = [&](int k) -> const BodeCurve& { return snapshot.Entries[static_cast<std::size_t>(k)]; };
    return TraceEntries(static_cast<int>(snapshot.Entries.size()), entryAt, geometry);
}

BodeView PrintView(const BodeView& screen, const BodePrintFrame& frame)
{
    // A copy, so the screen's plot rectangle and pen factor are untouched by printing.
    BodeView page = screen;
    page.SetLineWidthFactor(frame.LineWidthFactor);
    page.SetPlotRectangle(frame.GraphX1, frame.GraphX2, frame.GraphY1, frame.GraphY2);
    return page;
}

// The page's rectangle is already in the view, so nothing is laid out here. The store's scales
// stay fitted to the page until the next PrepareRedraw fits them to the screen again, and a
// pending autoscale is not cleared.
PreparedRedraw PreparePrint(BodeCurveStore& store, const BodeView& page) { return FitScalesAsFound(store, page); }

BodePicture ComposePrint(const BodeCurveStore& store, const BodeView& page, const PreparedRedraw& prepared,
                         const TextMeasure& measure, const BodePrintFrame& frame)
{
    const TraceGeometry geometry = GeometryOf(store, page);
    BodePicture picture = ComposeAxesAndCurves(store, page, prepared, measure, frame.PrintableWidth, true, geometry);
    // The picture's height is the bottom edge of the plot, not the height of the page.
    CopyFrame(picture, store.Settings(), page, RoundEven(frame.PrintableWidth), frame.GraphY2);
    picture.History = TraceHistory(store, prepared, 0, geometry, page.LineWidthFactor());
    return picture;
}
