/*
 * Checks how polar values become levels and how a curve becomes line segments around a plot
 * centre. ResultsLevels, Flat and At supply the settings, a constant curve and the expected point
 * for a level and angle; Has then looks for a segment between two such points. The expected points
 * are computed apart from the tracer, so the numbers in ResultsLevels and At must change together.
 * Segment counts back up the point checks, since they also reveal an extra or missing segment.
 */
#include "graphs/polar/store/PolarCurveStore.h"
#include "graphs/polar/store/PolarTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The results window's levels around a plot of radius 3000 at (5000, 5000), the reference 10
// drawn at level 0.
PolarGraphSettings ResultsLevels(std::int32_t angleMin = -90, float angleMax = 90)
{
    PolarGraphSettings s;
    s.AngleMin = angleMin;
    s.AngleMax = angleMax;
    s.RMin = -24;
    s.RRange = 30;
    // Must stay RMin + RRange, here -24 + 30.
    s.RMax = 6;
    s.AutoReference = 10;
    s.ReferenceLevel = 0;
    s.PlotRadius = 3000;
    s.PlotCenterX = 5000;
    s.PlotCenterY = 5000;
    return s;
}

PolarCurve Flat(float value)
{
    PolarCurve curve;
    curve.Enabled = curve.Visible = true;
    curve.Values.fill(value);
    return curve;
}

QPointF At(float level, int angle)
{
    // A radius of 3000 over 30 levels gives 100 units per level, counted from -24 at the centre:
    // level 0 lies at 2400, level 6 at 3000.
    const double r = (level + 24) * 100.0;
    const double a = angle * M_PI / 180;
    // The sine is subtracted because y grows downwards, so positive angles lie above the centre.
    return {std::nearbyint(5000 + r * std::cos(a)), std::nearbyint(5000 - r * std::sin(a))};
}

bool Has(const std::vector<QLineF>& segments, QPointF from, QPointF to)
{
    return std::any_of(segments.begin(), segments.end(), [&](const QLineF& s) {
        // The direction counts: a segment drawn from `to` to `from` is not found. The tolerance
        // absorbs At's rounding, yet stays far below the 52 units between neighbouring degrees on
        // the rim.
        return QLineF(s.p1(), from).length() < 1.01 && QLineF(s.p2(), to).length() < 1.01;
    });
}

TEST(PolarLevelRule, LevelsStandRelativeToTheReferenceHeldInsideTheRings)
{
    const PolarGraphSettings s = ResultsLevels();
    struct Case
    {
        float value, level;
        // The two flags differ exactly at the rim: 16 lifts the pen without being beyond it, while
        // 20 does both.
        bool beyond, lifts;
    };
    const Case cases[] = {
        {10, 0, false, false},                         // the maximum: 6 units inside the rim
        {9, -1, false, false},   {16, 6, false, true}, // exactly at the rim
        {20, 6, true, true},                           // beyond it, held on it
        {-14, -24, false, true},                       // exactly at the centre
        {-40, -24, false, true},                       // more than 24 below the maximum: at the centre
    };
    for (const Case& c : cases) {
        const PolarLevel drawn = DrawnLevel(c.value, s);
        EXPECT_EQ(drawn.Level, c.level) << c.value;
        EXPECT_EQ(drawn.BeyondRim, c.beyond) << c.value;
        EXPECT_EQ(drawn.LiftsPen, c.lifts) << c.value;
    }
}

TEST(PolarTrace, AStretchBeyondTheRimIsHeldThereUnseenAndLeftAlongTheRimOnlyByCurves)
{
    // The values 30 from 10 to 20 degrees would stand at level 20 and are held at 6; at 21 degrees
    // the curve is back at level 0.
    PolarCurve curve = Flat(10);
    for (int a = 10; a <= 20; ++a)
        curve.Values[static_cast<std::size_t>(a)] = 30;
    const PolarGraphSettings s = ResultsLevels();
    const std::vector<QLineF> current = TracePolarCurve(curve, s, RimReturn::AlongTheRim);
    const std::vector<QLineF> trace = TracePolarCurve(curve, s, RimReturn::Straight);

    for (const auto* segments : {&current, &trace}) {
        EXPECT_TRUE(Has(*segments, At(0, 9), At(6, 10))) << "out to the rim";
        for (int a = 10; a < 20; ++a)
            EXPECT_FALSE(Has(*segments, At(6, a), At(6, a + 1))) << "along the rim at " << a;
    }
    EXPECT_TRUE(Has(current, At(6, 20), At(6, 21))) << "the one-degree rim segment";
    EXPECT_TRUE(Has(current, At(6, 21), At(0, 21)));
    EXPECT_FALSE(Has(trace, At(6, 20), At(6, 21)));
    EXPECT_TRUE(Has(trace, At(6, 20), At(0, 21))) << "straight from the last rim point";
    // The rim segment from 20 to 21 degrees is the only difference in count.
    EXPECT_EQ(current.size(), trace.size() + 1);
}

TEST(PolarTrace, APointAtTheCentreLiftsThePenForTheNextSegment)
{
    PolarCurve curve = Flat(10);
    curve.Values[30] = -14; // exactly RMin
    const std::vector<QLineF> segments = TracePolarCurve(curve, ResultsLevels(), RimReturn::AlongTheRim);
    EXPECT_TRUE(Has(segments, At(0, 29), At(-24, 30)));
    EXPECT_FALSE(Has(segments, At(-24, 30), At(0, 31)));
    EXPECT_EQ(segments.size(), 179u) << "180 steps from -90 to 90, one left out";
}

TEST(PolarTrace, AFullCircleClosesAt360)
{
    const std::vector<QLineF> segments = TracePolarCurve(Flat(10), ResultsLevels(0, 360), RimReturn::AlongTheRim);
    ASSERT_EQ(segments.size(), 360u);
    // Level 0 at angle 0: 5000 + 2400.
    EXPECT_NEAR(segments.front().x1(), 7400, 1e-3);
    EXPECT_EQ(segments.back().p2(), QPointF(7400, 5000));
}

TEST(PolarTrace, NegativeAnglesReadTheValuesStoredAt360More)
{
    PolarCurve curve = Flat(10);
    curve.Values[270] = 4; // -90
    const std::vector<QLineF> segments = TracePolarCurve(curve, ResultsLevels(), RimReturn::AlongTheRim);
    // 4 stands 6 below the reference, so its radius is (24 - 6) * 100 = 1800, straight down at
    // -90.
    EXPECT_NEAR(segments.front().y1(), 5000 + 1800, 1e-2);
}

// A level span of 0 or less would divide by zero; a damaged span must not read past the values.
TEST(PolarTrace, NothingIsTracedWithoutALevelSpanAndOnlyStoredValuesAreRead)
{
    PolarGraphSettings flat = ResultsLevels();
    flat.RRange = 0;
    flat.RMax = flat.RMin;
    EXPECT_TRUE(TracePolarCurve(Flat(10), flat, RimReturn::AlongTheRim).empty());
    PolarGraphSettings damaged = ResultsLevels(-5000, 360);
    // 720 is the number of one-degree steps from -360 to 360, not the 5360 the settings ask for.
    EXPECT_EQ(TracePolarCurve(Flat(10), damaged, RimReturn::AlongTheRim).size(), 720u);
    // A start past the end gives no segments.
    EXPECT_TRUE(TracePolarCurve(Flat(10), ResultsLevels(400, 360), RimReturn::AlongTheRim).empty());
}

} // namespace
