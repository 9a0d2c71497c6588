/*
 * Works out the axes of a Bode graph: ticks, grid lines, title and scale labels, and the mapping
 * of curve values onto the plot height. Grid and labels both take their positions from
 * ComputeTicks, so equal spans and steps line up. Vertical scales run from GraphY2 to GraphY1,
 * which puts the lowest value at the bottom. FitScales writes to the store and may shift a curve's
 * YMin, so it has to run before grid and labels that are to show the new span. The Build functions
 * only read the store.
 */
#include "graphs/bode/store/BodeAxes.h"

#include "base/RoundEven.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeView.h"
#include "graphs/common/TextMeasure.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace BodeAxes {
namespace {
// The result is a whole number, so a thin line under a small factor can reach 0: 1 times 0.3 gives
// 0.
std::int16_t ScaledWidth(std::int16_t width, float factor)
{
    return static_cast<std::int16_t>(RoundEven(width * static_cast<double>(factor)));
}

// Exact comparison works because the logarithmic ticks are whole numbers of at most 900000, which
// a float holds exactly. The decades are counted from 2, in line with axis starts such as 2 and 20
// Hz.
bool IsDecadeLine(float hz) { return hz == 2 || hz == 20 || hz == 200 || hz == 2000 || hz == 20000 || hz == 200000; }

// These lines combine the grid colour with the fine width, and BuildGridLines draws them in style
// 1 as well as in style 2.
bool IsMajorFineLine(float hz)
{
    return hz == 5 || hz == 10 || hz == 50 || hz == 100 || hz == 500 || hz == 1000 || hz == 5000 || hz == 10000
        || hz == 50000;
}

// A label that finds the list full is dropped without notice, so the order of the calls decides
// which labels survive.
void AppendLabel(std::vector<ScaleLabel>& labels, ScaleLabel label)
{
    if (static_cast<int>(labels.size()) < LabelCapacity)
        labels.push_back(std::move(label));
}

// A list longer than its capacity drops fine lines before any other, keeping the drawing order, so
// that the frame and the major lines survive even the densest scale.
std::vector<GridLine> KeepMajorLinesFirst(std::vector<GridLine> lines, GraphColour fineColour)
{
    if (static_cast<int>(lines.size()) <= GridLineCapacity)
        return lines;
    // Colour is what marks a line as fine. If both grid colours are equal, the major lines count
    // as fine too and can be dropped.
    auto isFine = [&](const GridLine& line) { return !line.IsFrame && line.Color == fineColour; };
    const auto fine = static_cast<int>(std::count_if(lines.begin(), lines.end(), isFine));
    // With 10 lines too many and 4 of them fine, 4 are dropped here and the final resize cuts the
    // other 6 from the end.
    int fineToDrop = std::min(fine, static_cast<int>(lines.size()) - GridLineCapacity);
    std::vector<GridLine> kept;
    kept.reserve(GridLineCapacity);
    // Walking backwards drops the fine lines added last, which are the horizontal ones; the
    // reversal afterwards restores the drawing order.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (fineToDrop > 0 && isFine(*it)) {
            --fineToDrop;
            continue;
        }
        kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    if (static_cast<int>(kept.size()) > GridLineCapacity)
        kept.resize(GridLineCapacity);
    return kept;
}

// On a low plot the labels of neighbouring ticks would run together: every second, third... tick
// keeps its label, counted from the top one (above which the unit stands), until each stands at
// least `room` (a label's height and a gap) from the next.
int LabelledTickStep(const TickList& ticks, double room)
{
    // With fewer than two ticks the spacing stays at this maximum and the step stays 1.
    double spacing = std::numeric_limits<double>::max();
    for (std::size_t k = 1; k < ticks.Positions.size(); ++k)
        spacing = std::min(spacing, static_cast<double>(std::abs(ticks.Positions[k] - ticks.Positions[k - 1])));
    int step = 1;
    // Ticks 100 apart with a room of 250 give step 3, since 200 is too little and 300 is enough.
    // The tick count bounds the loop even if ticks coincide; then just the top one keeps its
    // label.
    while (step < static_cast<int>(ticks.Positions.size()) && step * spacing < room)
        ++step;
    return step;
}

// What keeps two labels one above the other apart, in twips: two pixels of the screen, so that
// the pixels they are drawn at never meet whatever the rounding.
constexpr double kLabelGap = 30;

// A frequency label centred on a tick at an end of the axis reaches past the plot's edge, where the
// bottom label of an inner scale stands beside it (the "20k" of the last tick and a scale's "-180"):
// it moves along its row, away from that label, until a gap parts them. A label of the row it then
// meets gives way to it, so that the axis end keeps its label.
void KeepFrequencyLabelsClearOfScales(std::vector<ScaleLabel>& labels, std::size_t firstFrequency,
                                      std::size_t firstScale, const TextMeasure& measure)
{
    // Each label is measured once, before the pairs are compared: measuring shapes the text, and
    // the pairs measured every label again for each label of the other row, most of a redraw.
    std::vector<QSizeF> sizes(labels.size());
    // Labels before firstFrequency, such as the title, take no part and stay unmeasured. The sizes
    // share the labels' indexes, so no label may be erased until the comparisons are over.
    for (std::size_t k = firstFrequency; k < labels.size(); ++k)
        sizes[k] = QSizeF(measure.TextWidth(labels[k].Text), measure.TextHeight(labels[k].Text));
    // Takes the label's current X, so a label that has moved is compared at its new place from
    // then on.
    const auto box = [&labels, &sizes](std::size_t k) { return QRectF(QPointF(labels[k].X, labels[k].Y), sizes[k]); };
    std::vector<std::size_t> givingWay;
    for (std::size_t f = firstFrequency; f < firstScale; ++f) {
        bool moved = false;
        for (std::size_t k = firstScale; k < labels.size(); ++k) {
            const QRectF frequency = box(f);
            const QRectF scale = box(k);
            if (!frequency.intersects(scale))
                continue;
            // The label goes to the side it already leans to. With a scale label starting at 9000
            // and a frequency label 400 wide, it moves left to 8570 and ends 30 short of it.
            labels[f].X = scale.center().x() > frequency.center().x()
                ? RoundEven(scale.left() - kLabelGap - frequency.width())
                : RoundEven(scale.right() + kLabelGap);
            moved = true;
        }
        if (!moved)
            continue;
        // Widened by the gap on both sides, so a neighbour that stands too close gives way as well
        // as one that overlaps.
        const QRectF stepped = box(f).adjusted(-kLabelGap, 0, kLabelGap, 0);
        for (std::size_t g = firstFrequency; g < firstScale; ++g)
            if (g != f && stepped.intersects(box(g)))
                givingWay.push_back(g);
    }
    // Sorted from the highest index down and freed of duplicates, so that erasing one label does
    // not shift the indexes still to be erased.
    std::sort(givingWay.rbegin(), givingWay.rend());
    givingWay.erase(std::unique(givingWay.begin(), givingWay.end()), givingWay.end());
    for (const std::size_t g : givingWay)
        labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(g));
}

// The scale of a curve maps its span onto the plot height; a span that is not positive keeps
// the previous mapping.
void FitScale(BodeCurve& curve, const BodeView& view)
{
    // Written as a negated comparison so that NaN is caught too, as is a range too small to change
    // YMin in float.
    if (!(curve.YMin < curve.YMin + curve.YRange))
        return;
    // A plot height of 3000 and a range of 60 give 50 units per step of 1. The divisor is taken
    // from the rounded top, as in ComputeTicks, so that curve and ticks agree.
    curve.ScaleFactor = static_cast<float>(static_cast<double>(view.GraphY2() - view.GraphY1())
                                           / static_cast<double>((curve.YMin + curve.YRange) - curve.YMin));
    curve.ScaleOrigin = static_cast<float>(view.GraphY1());
}

// Grid lines and frequency labels both come through here, which keeps a label centred on its line.
// The step of 0 has no effect in logarithmic mode.
TickList FrequencyTicks(const BodeGraphSettings& s, const BodeView& view)
{
    return ComputeTicks(static_cast<float>(view.GraphX1()), static_cast<float>(view.GraphX2()), s.xMin, s.xRange, 0,
                        true, GridTickCapacity);
}
}

// Returns tick values with their rounded positions between tFrom and tTo; tFrom may be the larger,
// as on vertical scales. From 3000 to 0, with minimum -180, range 360 and step 90, the positions
// are 3000, 2250, 1500, 750 and 0. In logarithmic mode tRange counts decades.
TickList ComputeTicks(float tFrom, float tTo, float tMin, float tRange, float tStep, bool logMode, int capacity)
{
    if (tRange == 0)
        tRange = 50;
    if (tStep == 0)
        tStep = 1;
    const double length = static_cast<double>(tTo) - tFrom;
    TickList list;
    const auto add = [&](float tick, double position) {
        list.Ticks.push_back(tick);
        list.Positions.push_back(RoundEven(position));
    };
    if (logMode) {
        // A minimum of 20 with 3 decades ends at 20000. A minimum that is not positive has no
        // logarithm, so the axis then starts at 1.
        const double upper = tMin > 0 ? tMin * std::pow(10.0, static_cast<double>(tRange))
                                      : std::pow(10.0, static_cast<double>(tRange));
        const double logMin = tMin > 0 ? std::log(static_cast<double>(tMin)) : 0.0;
        const double logSpan = std::log(upper) - logMin;
        // The digit is the outer loop, so the ticks come as 1, 10, 100 and so on, then 2, 20, 200:
        // the list is not in ascending order and its last tick need not be the rightmost.
        for (int m = 1; m <= 9; ++m)
            for (int e = 0; e <= 5; ++e) {
                const float t = static_cast<float>(m) * static_cast<float>(std::pow(10.0, e));
                if (t < tMin || t > upper || static_cast<int>(list.Ticks.size()) >= capacity)
                    continue;
                // On an axis from 20 to 20000, the tick at 200 falls one third of the way along.
                add(t, tFrom + length * (std::log(static_cast<double>(t)) - logMin) / logSpan);
            }
        return list;
    }
    const float top = tMin + tRange;
    const double span = static_cast<double>(top) - tMin;
    // The capacity also ends the loop when the step is negative or too small to change v. A
    // negative range gives no ticks.
    for (float v = tMin; v <= top && static_cast<int>(list.Ticks.size()) < capacity; v += tStep)
        add(v, tFrom + (static_cast<double>(v) - tMin) * length / span);
    return list;
}

// Kind 2 takes the fine colour and width, other kinds the major ones. Orientation 0 reads the
// positions as X and draws vertical lines; otherwise they are Y and the lines are horizontal.
void AppendGridLines(std::vector<GridLine>& lines, const BodeCurveStore& store, const BodeView& view, int orientation,
                     int kind, const TickList& ticks)
{
    const BodeGraphSettings& s = store.Settings();
    const GraphColour colour = kind == 2 ? s.GridFineColor : s.GridColor;
    const std::int16_t width = ScaledWidth(kind == 2 ? s.FineGridWidth : s.GridWidth, view.LineWidthFactor());
    const auto x1 = static_cast<float>(view.GraphX1());
    const auto x2 = static_cast<float>(view.GraphX2());
    const auto y1 = static_cast<float>(view.GraphY1());
    const auto y2 = static_cast<float>(view.GraphY2());
    for (std::int32_t position : ticks.Positions) {
        const auto p = static_cast<float>(position);
        if (orientation == 0)
            lines.push_back({p, y1, p, y2, colour, false, width});
        else
            lines.push_back({x1, p, x2, p, colour, false, width});
    }
}

GridScale GridScaleOf(const BodeCurveStore& store)
{
    int reference = 0;
    // Counting down leaves the lowest-numbered visible curve as the reference; with none visible
    // it stays curve 0.
    for (int c = BodeCurveStore::NumberOfCurves - 1; c >= 0; --c)
        if (store.Curve(c).Visible)
            reference = c;
    const BodeCurve& curve = store.Curve(reference);
    return {curve.YMin, curve.YRange, curve.YMinStep, curve.YMaxStep};
}

std::vector<GridLine> BuildGridLines(const BodeCurveStore& store, const BodeView& view)
{
    return BuildGridLines(store, view, GridScaleOf(store));
}

// The horizontal lines follow the given scale, which need not be that of a curve in the store; the
// vertical lines follow the frequency axis of the settings.
std::vector<GridLine> BuildGridLines(const BodeCurveStore& store, const BodeView& view, const GridScale& reference)
{
    const BodeGraphSettings& s = store.Settings();
    std::vector<GridLine> lines;
    lines.reserve(GridLineCapacity);
    const float factor = view.LineWidthFactor();

    if (s.BorderVisible)
        lines.push_back({static_cast<float>(view.GraphX1()), static_cast<float>(view.GraphY1()),
                         static_cast<float>(view.GraphX2()), static_cast<float>(view.GraphY2()), s.GridColor, true,
                         ScaledWidth(s.GridWidth, factor)});
    // The frame is already in the list at this point, so it appears even with the grid switched
    // off.
    if (s.GridStyle == 0)
        return lines;

    const TickList frequencies = FrequencyTicks(s, view);
    for (std::size_t k = 0; k < frequencies.Ticks.size(); ++k) {
        const float hz = frequencies.Ticks[k];
        GridLine line;
        // The zeros are placeholders for the coordinates, filled in below once the line is known
        // to be drawn. Ticks that fit neither list appear in style 2 alone.
        if (IsDecadeLine(hz))
            line = {0, 0, 0, 0, s.GridColor, false, ScaledWidth(s.GridWidth, factor)};
        else if (IsMajorFineLine(hz))
            line = {0, 0, 0, 0, s.GridColor, false, ScaledWidth(s.FineGridWidth, factor)};
        else if (s.GridStyle == 2)
            line = {0, 0, 0, 0, s.GridFineColor, false, ScaledWidth(s.FineGridWidth, factor)};
        else
            continue;
        line.X1 = line.X2 = static_cast<float>(frequencies.Positions[k]);
        line.Y1 = static_cast<float>(view.GraphY1());
        line.Y2 = static_cast<float>(view.GraphY2());
        lines.push_back(line);
    }

    const auto y2 = static_cast<float>(view.GraphY2());
    const auto y1 = static_cast<float>(view.GraphY1());
    const GridScale& r = reference;
    // The fine lines go in before the major ones, so where both fall on the same tick the major
    // line is drawn on top.
    if (s.GridStyle == 2)
        AppendGridLines(lines, store, view, 1, 2,
                        ComputeTicks(y2, y1, r.YMin, r.YRange, r.YMinStep, false, GridTickCapacity));
    AppendGridLines(lines, store, view, 1, 1,
                    ComputeTicks(y2, y1, r.YMin, r.YRange, r.YMaxStep, false, GridTickCapacity));
    return KeepMajorLinesFirst(std::move(lines), s.GridFineColor);
}

std::vector<ScaleLabel> BuildTitleLabel(const BodeCurveStore& store, const BodeView& view, const TextMeasure& measure,
                                        double surfaceWidth, bool forPrinter)
{
    const BodeGraphSettings& s = store.Settings();
    std::vector<ScaleLabel> labels;
    // Reserved in full so that later labels can be appended up to the capacity without moving the
    // list.
    labels.reserve(LabelCapacity);
    if (!s.TitleVisible)
        return labels;
    const QString text = (forPrinter ? s.PrintTitle : s.Title).trimmed();
    ScaleLabel title;
    // On a surface 9000 wide, a title of 1000 starts at 4000. Centring uses the whole surface, not
    // the plot.
    title.X = RoundEven((surfaceWidth - RoundEven(measure.TextWidth(text))) / 2.0);
    // The title's lower edge stands 30 above the top of the plot.
    title.Y = RoundEven(view.GraphY1() - measure.TextHeight(text) - 30);
    title.Text = text;
    title.Color = s.TitleColor;
    labels.push_back(title);
    return labels;
}

// Moves the span so that the mean value between the pens lies in its middle, leaving YRange as it
// is: a mean of 12 with a range of 60 gives a YMin of -18.
void AutoscaleCurve(BodeCurveStore& store, int curve)
{
    const BodeGraphSettings& s = store.Settings();
    BodeCurve& record = store.EditCurve(curve);
    double sum = 0;
    // Both pen indexes are included, hence the + 1 in the divisor. PenUpIndex must not lie below
    // PenDownIndex, and an index outside Values throws from at().
    for (int i = s.PenDownIndex; i <= s.PenUpIndex; ++i)
        sum += record.Values.at(static_cast<std::size_t>(i));
    const double mean = sum / (s.PenUpIndex - s.PenDownIndex + 1);
    record.YMin = static_cast<float>(RoundEven(mean - record.YRange / 2.0));
}

// Disabled curves keep their former mapping. The curves come before the history because the traces
// copy spans that autoscaling may just have moved.
void FitScales(BodeCurveStore& store, const BodeView& view)
{
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        BodeCurve& curve = store.EditCurve(c);
        if (!curve.Enabled)
            continue;
        // The pending flag is read but not cleared here; while it stays set, a further call
        // centres the curves again.
        if (curve.Autoscale && store.m_autoscalePending)
            AutoscaleCurve(store, c);
        FitScale(curve, view);
    }
    // A history trace takes over the present span of the curve it came from, so that old and new
    // traces can be compared on one scale.
    for (int k = 0; k <= store.HistoryPosition(); ++k) {
        BodeCurve& trace = store.EditHistoryEntry(k);
        const BodeCurve& source = store.Curve(store.HistorySource(k));
        trace.YRange = source.YRange;
        trace.YMin = source.YMin;
        FitScale(trace, view);
    }
}

// Appends the frequency labels and up to one scale per slot to the list, and returns the X of the
// four label columns: inner left, inner right, outer left, outer right. The columns are returned
// even when the scales are hidden.
std::array<std::int32_t, 4> BuildScales(const BodeCurveStore& store, const BodeView& view, const TextMeasure& measure,
                                        double controlWidth, bool forPrinter, std::vector<ScaleLabel>& labels)
{
    const BodeGraphSettings& s = store.Settings();
    const double h = measure.TextHeight(QStringLiteral("0")) / 2.0;
    const double w = measure.TextWidth(QStringLiteral("00000"));
    std::array<std::int32_t, 4> columns{};
    std::int32_t frequencyRow = 0;
    if (forPrinter) {
        columns = {RoundEven(view.GraphX1() - w - 30), RoundEven(view.GraphX2() + 30.0),
                   RoundEven(view.GraphX1() - 2 * (w + 30)), RoundEven(view.GraphX2() + w + 30)};
        frequencyRow = RoundEven(view.GraphY2() + 2 * h);
    } else {
        // On screen the outer columns sit at the edges of the control; for the printer they stand
        // directly beside the inner ones.
        columns = {RoundEven(view.GraphX1() - 30 - w), RoundEven(view.GraphX2() + 30.0), 30,
                   RoundEven(controlWidth - w - 30)};
        frequencyRow = RoundEven(view.GraphY2() + 2.0);
    }

    if (!s.ScaleVisible)
        return columns;

    // The frequency labels go in first: when the label list is full, scale labels give way.
    const std::size_t firstFrequency = labels.size();
    const TickList frequencies = FrequencyTicks(s, view);
    for (std::size_t k = 0; k < frequencies.Ticks.size(); ++k) {
        const QString text = FrequencyTickText(frequencies.Ticks[k]);
        // Ticks such as 30 or 700 have a grid line but no text.
        if (text.isEmpty())
            continue;
        AppendLabel(labels,
                    {RoundEven(frequencies.Positions[k] - measure.TextWidth(text) / 2.0), frequencyRow, text,
                     s.GridColor, false});
    }

    const std::size_t firstScale = labels.size();
    int column = 0;
    for (int slot = 0; slot < BodeCurveStore::ScaleSlotCount; ++slot) {
        const int c = s.ScaleCurve[static_cast<std::size_t>(slot)];
        // An unused slot takes no column, because the column counter advances at the end of a
        // drawn scale: with slots 0 and 2 in use, slot 2 gets the inner right column.
        if (c < 0 || c >= BodeCurveStore::NumberOfCurves)
            continue;
        const BodeCurve& curve = store.Curve(c);
        // Uses YMaxStep, as the major horizontal lines do, so the labels of the reference curve
        // stand at those lines.
        const TickList ticks = ComputeTicks(static_cast<float>(view.GraphY2()), static_cast<float>(view.GraphY1()),
                                            curve.YMin, curve.YRange, curve.YMaxStep, false, ScaleTickCapacity);
        const std::int32_t x = columns[static_cast<std::size_t>(column)];
        const int step = LabelledTickStep(ticks, 2 * h + kLabelGap);
        for (int k = 0; k <= ticks.LastTick(); ++k) {
            // Counting from the top keeps the highest label: with a last tick of 6 and a step of
            // 2, ticks 6, 4, 2 and 0 are labelled.
            if ((ticks.LastTick() - k) % step != 0)
                continue;
            // Own captions are looked up by slot and tick number, not by column, so they stay with
            // their scale when an earlier slot is empty.
            const QString custom = store.CurveScaleCaption(slot, k);
            AppendLabel(labels,
                        {x, RoundEven(ticks.Positions[static_cast<std::size_t>(k)] - h),
                         custom.isEmpty() ? ScaleTickText(ticks.Ticks[static_cast<std::size_t>(k)]) : custom,
                         curve.Color, false});
        }
        // The unit stands two text heights above the top tick; a scale without ticks has no place for it.
        if (ticks.LastTick() >= 0)
            AppendLabel(labels, {x, RoundEven(ticks.Positions.back() - 4 * h), curve.UDM, curve.Color, false});
        ++column;
    }
    // Has to wait until the scales are in the list, since it compares the two groups and may
    // remove frequency labels, which shifts the indexes behind them.
    KeepFrequencyLabelsClearOfScales(labels, firstFrequency, firstScale, measure);

    return columns;
}

// Seven significant digits with the zero before the decimal point left out: 0.5 becomes ".5" and
// -0.25 becomes "-.25". Large values take an exponent, so 10000000 becomes "1E+07"; a plain 0
// stays "0".
QString ScaleTickText(float value)
{
    QString text = QString::number(static_cast<double>(value), 'g', 7).replace(QLatin1Char('e'), QLatin1Char('E'));
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

// Gives a text for the listed 1-2-5 steps from 2 to 200000 and an empty string otherwise, which
// BuildScales takes as "no label". From 1000 up the value is shortened, so 20000 becomes "20k".
QString FrequencyTickText(float value)
{
    static const float units[] = {2, 5, 10, 20, 50, 100, 200, 500};
    static const float thousands[] = {1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000};
    for (float u : units)
        if (value == u)
            return QString::number(static_cast<int>(u));
    for (float t : thousands)
        if (value == t)
            return QString::number(static_cast<int>(t / 1000)) + QLatin1Char('k');
    return QString();
}
}
