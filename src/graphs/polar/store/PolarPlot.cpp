/*
 * Turns the levels and angles of a polar graph into twips and decides where the diagram stands.
 * Both layout functions ask CoveredQuadrants which quarters the angle span touches, then size and
 * place the circle for them and return a PolarPlot. Drawing code feeds radii, which LevelToRadius
 * can supply, to PolarToX and PolarToY, and PointToAngle finds the angle of a point again. Nothing
 * is kept between calls.
 */
#include "graphs/polar/store/PolarPlot.h"

#include "graphs/polar/store/PolarCurveStore.h"

#include <algorithm>
#include <array>
#include <cmath>

float cRad(float degrees)
{
    if (degrees < 0)
        degrees += 360;
    return static_cast<float>(static_cast<double>(degrees) * static_cast<double>(PolarCurveStore::DegreeFactor));
}

float CDeg(float radians)
{
    return static_cast<float>(static_cast<double>(radians) / static_cast<double>(PolarCurveStore::DegreeFactor));
}

float LevelToRadius(float level, float rMin, float rMax, float plotRadius)
{
    // Written as a negation so that a span that is not a number gives 0 too. A level above rMax
    // lands at the centre, not on the rim, so a caller that wants it on the rim must limit it
    // first. In 50..100 with a radius of 3000, level 80 gives 30 * 3000 / 50 = 1800.
    if (!(rMax > rMin) || level < rMin || level > rMax)
        return 0;
    return static_cast<float>((static_cast<double>(level) - rMin) * plotRadius / (static_cast<double>(rMax) - rMin));
}

float PolarPlot::PolarToX(float r, float angle) const
{
    return static_cast<float>(CenterX + static_cast<double>(r) * std::cos(static_cast<double>(cRad(angle))));
}

float PolarPlot::PolarToY(float r, float angle) const
{
    return static_cast<float>(CenterY - static_cast<double>(r) * std::sin(static_cast<double>(cRad(angle))));
}

float PolarPlot::PointToAngle(float x, float y, float angleMax) const
{
    if (x == CenterX && y == CenterY)
        return 0;
    const float dx = x - CenterX;
    const float dy = CenterY - y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Half-angle form: exact on both axes; on the left half-line it would divide 0 by 0.
    float angle = dx + d == 0 ? 180.0f : CDeg(2.0f * std::atan(dy / (dx + d)));
    // Straight down is atan(-1) doubled, -90, and becomes 270 here. With another angleMax, such as
    // 90 for a span from -90, it stays -90 and so lies within the span.
    if ((angleMax == 270 || angleMax == 360) && angle < 0)
        angle += 360;
    return angle;
}

PolarQuadrants CoveredQuadrants(const PolarGraphSettings& s)
{
    std::array<bool, 4> flags{};
    enum { I, II, III, IV };
    // Whole degrees fall exactly on the quadrant borders.
    const float first = s.AngleMin < 0 ? static_cast<float>(s.AngleMin) + 360 : static_cast<float>(s.AngleMin);
    if (first >= 0 && first < 90)
        flags[I] = true;
    else if (first >= 90 && first < 180)
        flags[II] = true;
    else if (first >= 180 && first < 270)
        flags[III] = true;
    else if (first >= 270 && first <= 360)
        flags[IV] = true;
    const float last = s.AngleMax;
    if (last > 0 && last <= 90)
        flags[I] = true;
    else if (last > 90 && last <= 180)
        flags[II] = true;
    else if (last > 180 && last <= 270)
        flags[III] = true;
    else if (last > 270 && last <= 360)
        flags[IV] = true;

    // A span across 0 marks IV and I, and the filling below would take II and III in as well.
    if (s.AngleMax > 0 && s.AngleMin >= -90 && s.AngleMin < 0 && s.AngleMax <= 90)
        return {true, false, false, true};
    const auto lowest = std::find(flags.begin(), flags.end(), true);
    if (lowest != flags.end()) {
        const auto next = std::find(lowest + 1, flags.end(), true);
        if (next != flags.end())
            std::fill(lowest, next, true);
    }
    return {flags[I], flags[II], flags[III], flags[IV]};
}

PolarPlot LayOutPrintedPlot(const PolarGraphSettings& s, double left, double top, double width, double height,
                            double titleSpace, double labelWidth)
{
    // Width and height limit the diagram alone: titleSpace and labelWidth move the centre but are
    // not taken off the radius here.
    const PolarQuadrants q = CoveredQuadrants(s);
    double r = std::min(width, height) / 2;
    if (q.Count() == 1)
        r = std::min(width, height);
    else if (q.Count() == 2 && ((q.IV && q.I) || (q.II && q.III)))
        r = std::min(height / 2, width);
    else if (q.Count() == 2 && ((q.III && q.IV) || (q.I && q.II)))
        r = std::min(width / 2, height);
    // The centre stands r right of the left edge when the diagram reaches left of it, and r below
    // the top when it reaches above it; a span that covers no quadrant is laid out as a circle.
    const bool none = q.Count() == 0;
    const double cx = left + labelWidth + (q.II || q.III || none ? r : 0);
    const double cy = top + titleSpace + (q.I || q.II || none ? r : 0);
    return {static_cast<float>(r), static_cast<float>(cx), static_cast<float>(cy)};
}

PolarPlot LayOutPolarPlot(const PolarGraphSettings& s, double width, double height, const TextMeasure& measure)
{
    // The 240 twips stay free even when the title is hidden.
    const double title = s.TitleVisible ? measure.TextHeight(s.Title) + 240 : 240;
    const double a = height - title;
    const double tw = measure.TextWidth(QStringLiteral("0000"));
    const double th = measure.TextHeight(QStringLiteral("0000"));
    const double w = width;
    const PolarQuadrants q = CoveredQuadrants(s);
    const int count = q.Count();

    double m = 0, radius = 0, x = 0, y = 0;
    auto single = [&](double cx, double cy) {
        m = std::min(a, w);
        // The radius gives up the width of a label and the 60 twips the spokes run past the rim.
        // In a very small control it turns out negative, and then neither grid nor curves are
        // drawn.
        radius = m - 240 - 60 - tw;
        x = cx;
        y = cy;
    };
    if (count == 1 && q.I) {
        single(tw, height - th);
    } else if (count == 1 && q.II) {
        single(w - tw, height - th);
    } else if (count == 1 && q.III) {
        single(w - tw, title);
    } else if (count == 1 && q.IV) {
        single(tw, title);
    } else if (count == 2 && q.I && q.II) {
        m = std::min(w / 2, a);
        radius = m - 120 - 60 - tw;
        x = w / 2;
        y = height - th;
    } else if (count == 2 && q.II && q.III) {
        m = std::min(a / 2, w);
        radius = m - 240 - 60 - tw;
        x = w - tw;
        y = title + m;
    } else if (count == 2 && q.III && q.IV) {
        m = std::min(w / 2, a);
        radius = m - 120 - 60 - tw;
        x = w / 2;
        y = title;
    } else if (count == 2 && q.IV && q.I) {
        m = std::min(a / 2, w);
        radius = m - 240 - 60 - tw;
        x = tw;
        y = title + m;
    } else {
        // Also taken for three quadrants or none. With a width of 6000, a height of 5000, a title
        // of 440 and a label width of 400, m is 2280, the radius 1700 and the centre (3000, 2720).
        m = std::min(w, a) / 2;
        radius = m - 120 - 60 - tw;
        x = w / 2;
        y = (height + title) / 2;
    }
    return {static_cast<float>(radius), static_cast<float>(x), static_cast<float>(y)};
}
