#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarPlot.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 600 x 800 pixel control at 15 twips a pixel; labels 100 twips a character, 200 high.
constexpr double Width = 9000;
constexpr double Height = 12000;

PolarGraphSettings Span(std::int32_t angleMin, std::int32_t angleRange)
{
    PolarGraphSettings s;
    s.AngleMin = angleMin;
    s.AngleRange = angleRange;
    s.AngleMax = static_cast<float>(std::min(angleMin + angleRange, 360));
    return s;
}

PolarGraphSettings LaidOut(PolarGraphSettings s)
{
    const PolarPlot plot = LayOutPolarPlot(s, Width, Height, FixedTextMeasure());
    s.PlotRadius = plot.Radius;
    s.PlotCenterX = plot.CenterX;
    s.PlotCenterY = plot.CenterY;
    return s;
}

TEST(PolarLayout, EachQuadrantSetPlacesTheCentreAndRadius)
{
    // Title allowance T = 200 + 240, A = H - T = 11560, "0000" is 400 x 200.
    struct Case
    {
        std::int32_t angleMin, angleRange;
        float radius, x, y;
    };
    const Case cases[] = {
        {-90, 180, 5080, 400, 6220},  // I and IV, the results window: m = A / 2
        {0, 360, 3920, 4500, 6220},   // all four: centred
        {90, 270, 3920, 4500, 6220},  // II, III and IV: centred
        {-90, 270, 3920, 4500, 6220}, // flags II and IV filled to II, III, IV
        {270, 90, 8300, 400, 440},    // IV only: the top-left corner
        {0, 90, 8300, 400, 11800},    // I only
        {90, 90, 8300, 8600, 11800},  // II only
        {180, 90, 8300, 8600, 440},   // III only
        {0, 180, 3920, 4500, 11800},  // I and II
        {90, 180, 5080, 8600, 6220},  // II and III
        {180, 180, 3920, 4500, 440},  // III and IV
        {270, 180, 8300, 400, 440},   // AngleMax 360: IV only
    };
    for (const Case& c : cases) {
        const PolarPlot plot = LayOutPolarPlot(Span(c.angleMin, c.angleRange), Width, Height, FixedTextMeasure());
        EXPECT_EQ(plot.Radius, c.radius) << c.angleMin << " + " << c.angleRange;
        EXPECT_EQ(plot.CenterX, c.x) << c.angleMin << " + " << c.angleRange;
        EXPECT_EQ(plot.CenterY, c.y) << c.angleMin << " + " << c.angleRange;
    }
    PolarGraphSettings untitled = Span(-90, 180);
    untitled.TitleVisible = false;
    EXPECT_EQ(LayOutPolarPlot(untitled, Width, Height, FixedTextMeasure()).CenterY, 240 + 5880);
    EXPECT_LT(LayOutPolarPlot(Span(0, 360), 600, 600, FixedTextMeasure()).Radius, 0) << "too small a control";
}

// The title keeps a 120-twip gap before the toolbox: it stays, moves left as far as it may, and
// only then loses its end to an ellipsis. "Polar Response" is 1400 twips wide.
TEST(PolarLayout, TheTitleGivesWayToTheToolbox)
{
    struct Case
    {
        const char* title;
        double end;
        const char* shown;
        double left;
    };
    const Case cases[] = {
        {"Polar Response", 1920, "Polar Response", 400},     // ends just a gap before the toolbox
        {"Polar Response", 1700, "Polar Response", 180},     // moves left, as far as it must
        {"Polar Response", 1640, "Polar Response", 120},     // moves to the leftmost place, and fits
        {"Polar Response", 1639, "Polar Respon\u2026", 120}, // a character and the ellipsis's room
        {"Polar Response", 1000, "Polar\u2026", 120},        // no blank before the ellipsis
        {"Polar Response", 340, "\u2026", 120},
        {"Polar Response", 339, "", 120},
        {"", 0, "", 400},
    };
    for (const Case& c : cases) {
        const PolarLabel title = PlacePolarTitle(QString::fromUtf8(c.title), 400, 120, 120, c.end, FixedTextMeasure());
        EXPECT_EQ(title.Text, QString::fromUtf8(c.shown)) << c.end;
        EXPECT_EQ(title.TopLeft, QPointF(c.left, 120)) << c.end;
    }
}

// A title pasted up to a box's limit is measured a few times, not once for each character cut.
TEST(PolarLayout, ATitleOfThirtyThousandCharactersIsMeasuredAFewTimes)
{
    struct CountingMeasure : FixedTextMeasure
    {
        double TextWidth(const QString& text) const override
        {
            ++measured;
            return FixedTextMeasure::TextWidth(text);
        }
        mutable int measured = 0;
    };
    const CountingMeasure measure;
    const PolarLabel title = PlacePolarTitle(QString(30000, QLatin1Char('T')), 400, 120, 120, 1640, measure);
    EXPECT_EQ(title.Text, QString(13, QLatin1Char('T')) + QChar(0x2026));
    EXPECT_EQ(title.TopLeft, QPointF(120, 120));
    EXPECT_LE(measure.measured, 20);
}

TEST(PolarLayout, SpokesRunFrom60PastTheRimWithTheirAnglesBeyond)
{
    const PolarGraphSettings s = LaidOut(Span(-90, 180));
    const PolarGrid grid = ComposePolarGrid(s, FixedTextMeasure());
    ASSERT_EQ(grid.Spokes.size(), 19u);
    ASSERT_EQ(grid.AngleLabels.size(), 19u);
    EXPECT_EQ(grid.AngleLabels.front().Text, "-90");
    EXPECT_EQ(grid.AngleLabels.back().Text, "90");
    const QLineF down = grid.Spokes.front();
    EXPECT_NEAR(down.x1(), 400, 0.01);
    EXPECT_NEAR(down.y1(), 6220 + 60, 0.01);
    EXPECT_NEAR(down.y2(), 6220 + 60 + 5080, 0.01);
    const QLineF right = grid.Spokes[9];
    EXPECT_NEAR(right.x1(), 460, 0.01);
    EXPECT_NEAR(right.x2(), 460 + 5080, 0.01);
    EXPECT_NEAR(right.y2(), 6220, 0.01);
    // "0" is 100 x 200: centred half its diagonal beyond the spoke's end.
    const double d = std::sqrt(100.0 * 100 + 200 * 200) / 2;
    EXPECT_NEAR(grid.AngleLabels[9].TopLeft.x(), 400 + d + 5080 + 60 - 50, 0.01);
    EXPECT_NEAR(grid.AngleLabels[9].TopLeft.y(), 6220 - 100, 0.01);

    const PolarGrid circle = ComposePolarGrid(LaidOut(Span(0, 360)), FixedTextMeasure());
    EXPECT_EQ(circle.Spokes.size(), 36u) << "0 to 350, no second spoke at 360";
    EXPECT_EQ(circle.AngleLabels.back().Text, "350");
    EXPECT_EQ(ComposePolarGrid(LaidOut(Span(90, 270)), FixedTextMeasure()).Spokes.size(), 28u) << "90 to 360";
}

// Where the diagram is too small for a label at every spoke (its neighbours' labels would run
// together), only every third spoke keeps one, from the first; a large diagram keeps them all. The
// rings' level labels likewise keep every second, third... ring's, from the outermost.
TEST(PolarLayout, AngleLabelsThinOutWhereNeighboursWouldRunTogether)
{
    struct Case
    {
        double width;
        std::size_t labels;
    };
    for (const Case c : {Case{Width, 19}, Case{2500, 7}}) {
        PolarGraphSettings s = Span(-90, 180);
        const FixedTextMeasure measure;
        const PolarPlot plot = LayOutPolarPlot(s, c.width, c.width * Height / Width, measure);
        s.PlotRadius = plot.Radius;
        s.PlotCenterX = plot.CenterX;
        s.PlotCenterY = plot.CenterY;
        const PolarGrid grid = ComposePolarGrid(s, measure);
        ASSERT_EQ(grid.AngleLabels.size(), c.labels) << c.width;
        EXPECT_EQ(grid.AngleLabels.front().Text, "-90");
        EXPECT_EQ(grid.AngleLabels.back().Text, "90");
        const auto rect = [&measure](const PolarLabel& l) {
            return QRectF(l.TopLeft, QSizeF(measure.TextWidth(l.Text), measure.TextHeight(l.Text)));
        };
        for (const std::vector<PolarLabel>* labels : {&grid.AngleLabels, &grid.LevelLabels})
            for (std::size_t i = 0; i < labels->size(); ++i)
                for (std::size_t j = i + 1; j < labels->size(); ++j)
                    EXPECT_TRUE(!rect((*labels)[i]).intersects(rect((*labels)[j]))
                                || (*labels)[i].TopLeft == (*labels)[j].TopLeft)
                        << c.width << ": " << (*labels)[i].Text.toStdString() << " and "
                        << (*labels)[j].Text.toStdString();
        const PolarGrid whole = ComposePolarGrid(LaidOut(Span(-90, 180)), measure);
        EXPECT_EQ(grid.LevelLabels.back().Text, whole.LevelLabels.back().Text) << "the outermost ring keeps its label";
        EXPECT_EQ(grid.LevelLabels.size() < whole.LevelLabels.size(), c.width < Width) << c.width;
    }
}

TEST(PolarLayout, RingsEverySixAndEveryUnitWithLevelLabelsOnTheVerticalAxis)
{
    PolarGraphSettings s = Span(-90, 180);
    s.RMin = -24;
    s.RRange = 30;
    s.RMax = 6;
    s.GridStyle = 2;
    s = LaidOut(s);
    const PolarGrid grid = ComposePolarGrid(s, FixedTextMeasure());
    ASSERT_EQ(grid.MainRings.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(grid.MainRings[i], 5080.0 * static_cast<double>(i) / 5, 0.01) << "ring " << i;
    EXPECT_EQ(grid.FineRings.size(), 31u);
    ASSERT_EQ(grid.LevelLabels.size(), 12u);
    const QStringList texts{"-24", "-24", "-18", "-18", "-12", "-12", "-6", "-6", "0", "0", "6", "6"};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(grid.LevelLabels[i].Text, texts[static_cast<qsizetype>(i)]);
    // -24 has radius 0: both labels end a blank left of the centre.
    EXPECT_NEAR(grid.LevelLabels[0].TopLeft.x(), 400 - 400, 0.01);
    EXPECT_NEAR(grid.LevelLabels[0].TopLeft.y(), 6220 - 100, 0.01);
    // 0 below the centre (at -90), then above it (at +90).
    EXPECT_NEAR(grid.LevelLabels[8].TopLeft.x(), 400 - 200, 0.01);
    EXPECT_NEAR(grid.LevelLabels[8].TopLeft.y(), 6220 + 4064 - 100, 0.5);
    EXPECT_NEAR(grid.LevelLabels[9].TopLeft.y(), 6220 - 4064 - 100, 0.5);
}

TEST(PolarLayout, GridStyleDecidesSpokesAndRingsButNotLabels)
{
    struct Case
    {
        std::int16_t style;
        std::size_t spokes, fine, main;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 19, 0, 6}, {2, 19, 31, 6}, {3, 19, 0, 0}};
    for (const Case& c : cases) {
        PolarGraphSettings s = Span(-90, 180);
        s.RMin = -24;
        s.RRange = 30;
        s.RMax = 6;
        s.GridStyle = c.style;
        const PolarGrid grid = ComposePolarGrid(LaidOut(s), FixedTextMeasure());
        EXPECT_EQ(grid.Spokes.size(), c.spokes) << c.style;
        EXPECT_EQ(grid.FineRings.size(), c.fine) << c.style;
        EXPECT_EQ(grid.MainRings.size(), c.main) << c.style;
        EXPECT_EQ(grid.AngleLabels.size(), 19u) << c.style;
        EXPECT_EQ(grid.LevelLabels.size(), 12u) << c.style;
    }
}

// A level span of 0 or less would divide every ring radius by zero.
TEST(PolarLayout, NoRingsOrLevelLabelsWithoutAPositiveLevelSpan)
{
    for (const float range : {0.0f, -10.0f}) {
        PolarGraphSettings s = Span(0, 360);
        s.RMin = 10;
        s.RRange = range;
        s.RMax = 10 + range;
        const PolarGrid grid = ComposePolarGrid(LaidOut(s), FixedTextMeasure());
        EXPECT_TRUE(grid.FineRings.empty() && grid.MainRings.empty() && grid.LevelLabels.empty()) << range;
        EXPECT_EQ(grid.Spokes.size(), 36u) << range;
    }
    EXPECT_EQ(LevelToRadius(10, 10, 10, 3000), 0.0f);
}

TEST(PolarLayout, LevelTextsDropTrailingZerosAndFollowTheLocale)
{
    const LocaleScope italian(LocaleScope::Italian());
    EXPECT_EQ(LevelText(1.5f), "1,5");
    EXPECT_EQ(LevelText(-24), "-24");
    EXPECT_EQ(LevelText(1200), "1200");
}

TEST(PolarTransforms, AnglesLevelsAndPoints)
{
    EXPECT_EQ(cRad(-90), cRad(270));
    EXPECT_EQ(cRad(180), PolarCurveStore::Pi);
    EXPECT_NEAR(CDeg(cRad(90)), 90, 1e-4);

    struct Level
    {
        float level, radius;
    };
    for (const Level& l : {Level{-24, 0}, Level{-30, 0}, Level{7, 0}, Level{0, 2400}, Level{6, 3000}})
        EXPECT_NEAR(LevelToRadius(l.level, -24, 6, 3000), l.radius, 1e-3) << l.level;

    const PolarPlot plot{3000, 5000, 5000};
    EXPECT_NEAR(plot.PolarToX(1000, 0), 6000, 1e-3);
    EXPECT_NEAR(plot.PolarToY(1000, 90), 4000, 1e-3);
    EXPECT_NEAR(plot.PolarToY(1000, -90), 6000, 1e-3);

    struct Point
    {
        float x, y, angleMax, angle;
    };
    const Point points[] = {
        {5000, 6000, 90, -90},  {5000, 6000, 180, -90}, {5000, 6000, 270, 270},
        {5000, 6000, 360, 270}, {5000, 4000, 360, 90},  {4000, 5000, 180, 180},
        {4000, 5000, 360, 180}, {5000, 5000, 360, 0},   {6000, 4000, 90, 45},
    };
    for (const Point& p : points)
        EXPECT_NEAR(plot.PointToAngle(p.x, p.y, p.angleMax), p.angle, 1e-3)
            << p.x << ", " << p.y << " up to " << p.angleMax;
}

} // namespace

TEST(PolarPrintLayout, EveryQuadrantSetLiesInsideItsRectangleBelowTheTitle)
{
    // Rectangle (1000, 2000) 6000 x 9000 twips, title space 400, label width 300.
    struct Case
    {
        std::int32_t angleMin, angleRange;
        float radius, x, y;
    };
    const Case cases[] = {
        {0, 90, 6000, 1300, 8400},    // I only
        {270, 90, 6000, 1300, 2400},  // IV only
        {-90, 180, 4500, 1300, 6900}, // IV and I
        {180, 180, 3000, 4300, 2400}, // III and IV
        {0, 360, 3000, 4300, 5400},   // all four
        {90, 270, 3000, 4300, 5400},  // three
        // The layouts that used to leave the rectangle follow the same rule.
        {90, 90, 6000, 7300, 8400},  // II only
        {180, 90, 6000, 7300, 2400}, // III only
        {90, 180, 4500, 5800, 6900}, // II and III
        {0, 180, 3000, 4300, 5400},  // I and II
    };
    for (const Case& c : cases) {
        const PolarPlot plot = LayOutPrintedPlot(Span(c.angleMin, c.angleRange), 1000, 2000, 6000, 9000, 400, 300);
        EXPECT_EQ(plot.Radius, c.radius) << c.angleMin << " + " << c.angleRange;
        EXPECT_EQ(plot.CenterX, c.x) << c.angleMin << " + " << c.angleRange;
        EXPECT_EQ(plot.CenterY, c.y) << c.angleMin << " + " << c.angleRange;
    }
}
