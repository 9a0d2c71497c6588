#include "graphs/polar/store/PolarGrid.h"

#include "base/FitTextToWidth.h"
#include "graphs/polar/store/PolarCurve.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The levels RMin, RMin + step, ... up to RMax, stepped in single precision.
std::vector<float> RingLevels(const PolarGraphSettings& s, float step)
{
    // No screen shows more rings than this apart: a typed scale of millions of steps draws a
    // filled disc as soon as these are drawn, and would hold the program for minutes.
    constexpr std::size_t kMostRings = 4096;
    std::vector<float> levels;
    for (float level = s.RMin; level <= s.RMax && levels.size() < kMostRings; level += step) {
        levels.push_back(level);
        if (level + step == level)
            break; // levels so large that a step is lost in the rounding
    }
    return levels;
}

// Where a label's text stands.
QRectF LabelRect(const PolarLabel& label, const TextMeasure& measure)
{
    return QRectF(label.TopLeft, QSizeF(measure.TextWidth(label.Text), measure.TextHeight(label.Text)));
}

// Two labels that stand with no screen pixel between them read as one: they keep two pixels apart,
// whatever the rounding of their places.
constexpr double kPolarLabelGap = 30;

bool AnyLabelsMeet(const std::vector<PolarLabel>& labels, const TextMeasure& measure)
{
    // A label drawn twice on one spot (the centre's level, on the first angle and its mirror) is one.
    const auto same = [](const PolarLabel& a, const PolarLabel& b) {
        return a.Text == b.Text && QLineF(a.TopLeft, b.TopLeft).length() < 1;
    };
    // Each text is measured once: shaping it is what a keystroke's repaint spends most on here,
    // and the pairs below would measure every label once for each other label.
    std::vector<QRectF> rects;
    rects.reserve(labels.size());
    for (const PolarLabel& label : labels)
        rects.push_back(LabelRect(label, measure));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF spaced = rects[i].adjusted(-kPolarLabelGap, -kPolarLabelGap, kPolarLabelGap, kPolarLabelGap);
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (!same(labels[i], labels[j]) && spaced.intersects(rects[j]))
                return true;
    }
    return false;
}

// On a small diagram the labels of neighbouring spokes run together: only every third spoke keeps
// its label then (30 degrees apart from the first), or, where even those meet, every ninth.
void ThinOutAngleLabels(std::vector<PolarLabel>& labels, const TextMeasure& measure)
{
    if (labels.empty())
        return;
    const double first = labels.front().Text.toDouble();
    for (const int step : {30, 90}) {
        if (!AnyLabelsMeet(labels, measure))
            return;
        std::erase_if(labels, [step, first](const PolarLabel& label) {
            return std::lround(label.Text.toDouble() - first) % step != 0;
        });
    }
}
} // namespace

QString LevelText(float level)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(level), 'g', 7);
}

PolarGrid ComposePolarGrid(const PolarGraphSettings& s, const TextMeasure& measure, SpokeReach reach)
{
    PolarGrid grid;
    const PolarPlot plot = PolarPlot::Of(s);
    if (!(plot.Radius > 0))
        return grid;

    // One spoke at 360 is enough when the span closes the circle. A start below -360 can only come
    // from damaged stored properties; the loop starts at -360 at the lowest.
    const float last = s.AngleMax == static_cast<float>(s.AngleMin) + 360 ? s.AngleMax - 10 : s.AngleMax;
    const float outside = plot.Radius + reach.LabelGap;
    for (float a = static_cast<float>(std::max(s.AngleMin, -PolarCurve::LastAngle)); a <= last; a += 10) {
        if (s.GridStyle != 0) {
            const QPointF from(plot.PolarToX(reach.Start, a), plot.PolarToY(reach.Start, a));
            const QPointF to(from.x() + plot.PolarToX(plot.Radius, a) - plot.CenterX,
                             from.y() + plot.PolarToY(plot.Radius, a) - plot.CenterY);
            grid.Spokes.emplace_back(from, to);
        }
        if (s.ScaleVisible) {
            const QString text = QString::number(static_cast<double>(a));
            const double w = measure.TextWidth(text);
            const double h = measure.TextHeight(text);
            const auto d = static_cast<float>(std::sqrt(w * w + h * h) / 2);
            grid.AngleLabels.push_back(
                {text, QPointF(plot.PolarToX(d + outside, a) - w / 2, plot.PolarToY(d + outside, a) - h / 2)});
        }
    }
    ThinOutAngleLabels(grid.AngleLabels, measure);

    if (!(s.RMax > s.RMin))
        return grid;
    auto radiusOf = [&](float level) { return LevelToRadius(level, s.RMin, s.RMax, plot.Radius); };
    if (s.GridStyle == 2) {
        for (float level : RingLevels(s, 1))
            grid.FineRings.push_back(radiusOf(level));
    }
    const std::vector<float> mainLevels = RingLevels(s, 6);
    if (s.GridStyle == 1 || s.GridStyle == 2) {
        for (float level : mainLevels)
            grid.MainRings.push_back(radiusOf(level));
    }
    if (s.ScaleVisible) {
        // On a small diagram the labels of neighbouring rings would run together: every second,
        // third... ring keeps its label, counted from the outermost, until none meets another.
        // A scale typed with millions of rings is thinned as fast: the labels are chosen by index,
        // no more than a screen could hold are tried, and the step grows by an eighth once past eight.
        const auto levelLabels = [&](std::size_t step) {
            std::vector<PolarLabel> labels;
            for (std::size_t i = (mainLevels.size() - 1) % step; i < mainLevels.size(); i += step) {
                const float r = radiusOf(mainLevels[i]);
                const QString text = LevelText(mainLevels[i]);
                const double w = measure.TextWidth(text + QLatin1Char(' '));
                const double h = measure.TextHeight(text);
                for (const float angle : {static_cast<float>(s.AngleMin), -static_cast<float>(s.AngleMin)})
                    labels.push_back({text, QPointF(plot.PolarToX(r, angle) - w, plot.PolarToY(r, angle) - h / 2)});
            }
            return labels;
        };
        constexpr std::size_t kMostLevelLabels = 64;
        std::size_t step = std::max<std::size_t>(1, (mainLevels.size() + kMostLevelLabels - 1) / kMostLevelLabels);
        grid.LevelLabels = levelLabels(step);
        while (AnyLabelsMeet(grid.LevelLabels, measure) && step < mainLevels.size()) {
            step += std::max<std::size_t>(1, step / 8);
            grid.LevelLabels = levelLabels(step);
        }
    }
    return grid;
}

QRectF PolarGridBounds(const PolarGraphSettings& settings, const TextMeasure& measure)
{
    const PolarGrid grid = ComposePolarGrid(settings, measure);
    const PolarPlot plot = PolarPlot::Of(settings);
    QRectF bounds;
    for (const QLineF& spoke : grid.Spokes)
        bounds |= QRectF(spoke.p1(), spoke.p2()).normalized().adjusted(-1, -1, 1, 1);
    // The rim, a point every two degrees: between two of them it bows out by less than a twip in
    // a thousand of its radius.
    if (plot.Radius > 0)
        for (float a = static_cast<float>(std::max(settings.AngleMin, -PolarCurve::LastAngle)); a <= settings.AngleMax;
             a += 2)
            bounds |= QRectF(plot.PolarToX(plot.Radius, a) - 1, plot.PolarToY(plot.Radius, a) - 1, 2, 2);
    for (const std::vector<PolarLabel>* labels : {&grid.AngleLabels, &grid.LevelLabels})
        for (const PolarLabel& label : *labels)
            bounds |= LabelRect(label, measure);
    return bounds;
}

PolarLabel PlacePolarTitle(const QString& title, double left, double top, double leftMost, double end,
                           const TextMeasure& measure)
{
    constexpr double kGap = 120;
    const double room = end - kGap;
    const double width = measure.TextWidth(title);
    if (left + width <= room || title.isEmpty())
        return {title, QPointF(left, top)};
    const double start = std::min(left, std::max(leftMost, room - width));
    if (start + width <= room)
        return {title, QPointF(start, top)};
    // Measured as where the title would end, from where it starts.
    return {FitTextToWidth(
                title, room, [&measure, start](const QString& text) { return start + measure.TextWidth(text); },
                CutMark::EllipsisWithoutBlanks),
            QPointF(start, top)};
}
