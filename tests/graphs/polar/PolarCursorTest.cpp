/*
 * Checks how a mouse position becomes a cursor angle, how angle and value are written as text, and
 * how an angle is held within the drawn span. Each plot is a bare settings record, with no store
 * or widget behind it. In the mouse cases a direction is turned into a twip position and handed to
 * AngleFromMouse, which must give back the expected whole degree.
 */
#include "graphs/polar/store/PolarCursor.h"
#include "graphs/polar/store/PolarPlot.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
PolarGraphSettings PlottedSpan(std::int32_t angleMin, std::int32_t angleRange)
{
    PolarGraphSettings s;
    s.AngleMin = angleMin;
    s.AngleRange = angleRange;
    // The span's end is the start plus the range, cut at 360: -90 with a range of 180 ends at 90.
    s.AngleMax = static_cast<float>(std::min(angleMin + angleRange, 360));
    s.PlotCenterX = 50000;
    s.PlotCenterY = 50000;
    s.PlotRadius = 40000;
    return s;
}

// The twips point far out from the centre in a direction (degrees, counter-clockwise from the
// right, y growing downwards).
std::pair<std::int32_t, std::int32_t> PointAt(const PolarGraphSettings& s, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return {static_cast<std::int32_t>(std::lround(s.PlotCenterX + 40000 * std::cos(radians))),
            static_cast<std::int32_t>(std::lround(s.PlotCenterY - 40000 * std::sin(radians)))};
}
}

TEST(PolarCursor, AngleFromMouseRoundsHalvesUpAndHoldsTheSpan)
{
    struct Case
    {
        std::int32_t angleMin, angleRange;
        double direction;
        int expected;
    };
    // Halves are tried 0.001 degree to either side, because PointAt rounds to whole twips and that
    // step is about 0.7 twip at a radius of 40000. Direction 185 on the span 90..180 is expected
    // to give the low end, 90, and 359.7 must round up to 360 and not wrap to 0.
    const Case cases[] = {
        {-90, 180, 44.501, 45}, {-90, 180, 44.499, 44}, {-90, 180, -44.499, -44}, {-90, 180, -44.501, -45},
        {-90, 180, 120, 90},    {-90, 180, -135, -90},  {90, 90, 185, 90},        {0, 360, 270, 270},
        {0, 360, -10, 350},     {0, 360, 359.7, 360},   {90, 180, 200, 200},      {-90, 180, 0, 0},
    };
    for (const Case& c : cases) {
        const PolarGraphSettings s = PlottedSpan(c.angleMin, c.angleRange);
        const auto [x, y] = PointAt(s, c.direction);
        EXPECT_EQ(AngleFromMouse(s, x, y), c.expected) << c.direction << " on " << c.angleMin << "+" << c.angleRange;
    }
    const PolarGraphSettings s = PlottedSpan(-90, 180);
    EXPECT_EQ(AngleFromMouse(s, 50000, 50000), 0); // the centre itself
}

TEST(PolarCursor, ReadOutsShowTheAngleAndTwoDecimalsInTheLocale)
{
    EXPECT_EQ(CursorAngleText(-45), "-45 deg");
    EXPECT_EQ(CursorAngleText(0), "0 deg");
    {
        // The inner block ends the English scope before the Italian one below begins.
        const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
        EXPECT_EQ(CursorValueText(-3.5f, "dB"), "-3.50 dB");
        EXPECT_EQ(CursorValueText(0.004f, "dB"), "0.00 dB");
        EXPECT_EQ(CursorValueText(-3.25f, "dB"), "-3.25 dB");
    }
    const LocaleScope italian{QLocale(QLocale::Italian, QLocale::Italy)};
    EXPECT_EQ(CursorValueText(-3.5f, "dB"), "-3,50 dB");
}

TEST(PolarCursor, ClampingTakesTheSpansEnds)
{
    const PolarGraphSettings full = PlottedSpan(0, 360);
    EXPECT_EQ(ClampCursorAngle(full, 400), 360);
    EXPECT_EQ(ClampCursorAngle(full, -30), 0);
    EXPECT_EQ(ClampCursorAngle(PlottedSpan(-90, 180), -30), -30);
}
