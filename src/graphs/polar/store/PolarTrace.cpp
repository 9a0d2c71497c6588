/*
 * Turns the values of one curve into the line segments that show it. TracePolarCurve walks the
 * shown angles degree by degree, has DrawnLevel place each value between RMin and RMax, and joins
 * neighbouring points unless the pen was lifted at the earlier one. It needs the layout and
 * AutoReference of the current repaint in the settings.
 */
#include "graphs/polar/store/PolarTrace.h"

#include "base/RoundEven.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "graphs/polar/store/PolarPlot.h"

#include <algorithm>
#include <cmath>

PolarLevel DrawnLevel(float value, const PolarGraphSettings& s)
{
    PolarLevel drawn;
    // With ReferenceLevel 90 and AutoReference 70, a value of 60 is drawn at 80.
    drawn.Level = s.ReferenceLevel + (value - s.AutoReference);
    if (drawn.Level < s.RMin)
        drawn.Level = s.RMin;
    if (drawn.Level > s.RMax) {
        drawn.Level = s.RMax;
        drawn.BeyondRim = true;
    }
    drawn.LiftsPen = drawn.Level == s.RMax || drawn.Level == s.RMin;
    return drawn;
}

std::vector<QLineF> TracePolarCurve(const PolarCurve& curve, const PolarGraphSettings& s, RimReturn rimReturn)
{
    std::vector<QLineF> segments;
    const PolarPlot plot = PolarPlot::Of(s);
    if (!(plot.Radius > 0) || !(s.RMax > s.RMin))
        return segments;
    const float k = plot.Radius / (s.RMax - s.RMin);
    auto pointAt = [&](float level, float angle, bool rounded) {
        const float r = (level - s.RMin) * k;
        const float x = plot.PolarToX(r, angle);
        const float y = plot.PolarToY(r, angle);
        return rounded ? QPointF(RoundEven(x), RoundEven(y)) : QPointF(x, y);
    };

    // Only the stored values are read, whatever span damaged settings may name.
    const int first = std::max(s.AngleMin, -PolarCurve::LastAngle);
    const int last = static_cast<int>(std::min(std::floor(s.AngleMax), static_cast<float>(PolarCurve::LastAngle)));
    if (first > PolarCurve::LastAngle)
        return segments;

    QPointF position = pointAt(DrawnLevel(PolarCurveStore::ValueAt(curve, first), s).Level, static_cast<float>(first),
                               false);
    // The pen starts down, so the segment leaving the first angle is drawn even from the centre or
    // the rim.
    bool penLifted = false;
    bool beyondRim = false;
    for (int j = first + 1; j <= last; ++j) {
        const PolarLevel drawn = DrawnLevel(PolarCurveStore::ValueAt(curve, j), s);
        const auto angle = static_cast<float>(j);
        if (drawn.BeyondRim) {
            beyondRim = true;
        } else if (beyondRim) {
            beyondRim = false;
            // The last rim point lifted the pen; without lowering it here the way back inside
            // would be missing.
            penLifted = false;
            if (rimReturn == RimReturn::AlongTheRim) {
                const QPointF rim = pointAt(s.RMax, angle, true);
                segments.emplace_back(position, rim);
                position = rim;
            }
        }
        const QPointF point = pointAt(drawn.Level, angle, true);
        if (!penLifted)
            segments.emplace_back(position, point);
        position = point;
        // A run of points held at the centre or rim thus draws the segment that reaches it and
        // none between its points.
        penLifted = drawn.LiftsPen;
    }
    return segments;
}
