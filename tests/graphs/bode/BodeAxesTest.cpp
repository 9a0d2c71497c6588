#include "graphs/bode/EditAppearance.h"
#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/store/BodeAxes.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "support/FakeLanguageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
class BodeAxesGeometry : public ::testing::Test
{
protected:
    FakeLanguageTexts texts;
    BodeCurveStore store{texts};
    BodeView view;
    FixedTextMeasure measure;
    static constexpr double ControlWidth = 12000;

    std::vector<BodeAxes::ScaleLabel> Labels()
    {
        BodeAxes::FitScales(store, view);
        std::vector<BodeAxes::ScaleLabel> labels = BodeAxes::BuildTitleLabel(store, view, measure, ControlWidth, false);
        BodeAxes::BuildScales(store, view, measure, ControlWidth, false, labels);
        return labels;
    }

    // The enabled, visible, permanent curves copied into the history, as a redraw does after a report.
    void CaptureByARedraw()
    {
        store.SetCurvesChanged(true);
        PrepareRedraw(store, view, measure, 12000, 7200);
    }

    // The title and the scale labels, in the order they were made (the frequency row left out).
    std::vector<BodeAxes::ScaleLabel> TitleAndScaleLabels()
    {
        std::vector<BodeAxes::ScaleLabel> labels = Labels();
        std::erase_if(labels, [&](const BodeAxes::ScaleLabel& l) { return l.Y == view.GraphY2() + 2; });
        return labels;
    }

    // Frequency labels (those on the frequency row) left to right.
    std::vector<QString> FrequencyLabels()
    {
        std::vector<BodeAxes::ScaleLabel> labels = Labels();
        std::vector<BodeAxes::ScaleLabel> row;
        for (const BodeAxes::ScaleLabel& l : labels)
            if (l.Y == view.GraphY2() + 2)
                row.push_back(l);
        std::sort(row.begin(), row.end(),
                  [](const BodeAxes::ScaleLabel& a, const BodeAxes::ScaleLabel& b) { return a.X < b.X; });
        std::vector<QString> texts;
        for (const BodeAxes::ScaleLabel& l : row)
            texts.push_back(l.Text);
        return texts;
    }
};
}

TEST_F(BodeAxesGeometry, DefaultGridHoldsFrameTwentyEightVerticalAndTheLevelScaleLines)
{
    const std::vector<BodeAxes::GridLine> lines = BodeAxes::BuildGridLines(store, view);
    ASSERT_EQ(lines.size(), 1u + 28u + 51u + 11u);
    EXPECT_TRUE(lines[0].IsFrame);
    EXPECT_EQ(lines[0].X1, view.GraphX1());
    EXPECT_EQ(lines[0].Y2, view.GraphY2());
    const auto vertical = [&](float x) {
        return std::find_if(lines.begin() + 1, lines.begin() + 29,
                            [x](const BodeAxes::GridLine& l) { return l.X1 == x; });
    };
    const BodeGraphSettings& s = store.Settings();
    EXPECT_EQ(vertical(static_cast<float>(view.GraphX1()))->Color, s.GridColor); // 20 Hz
    EXPECT_EQ(vertical(static_cast<float>(view.GraphX2()))->Color, s.GridColor); // 20 kHz
    const float x30 = static_cast<float>(view.PointX(store, 100 + 18));          // 30 Hz is point 117.6
    const auto fine = std::min_element(lines.begin() + 1, lines.begin() + 29,
                                       [&](const BodeAxes::GridLine& a, const BodeAxes::GridLine& b) {
                                           return std::abs(a.X1 - x30) < std::abs(b.X1 - x30);
                                       });
    EXPECT_EQ(fine->Color, s.GridFineColor);
    // Horizontal: 51 fine lines every dB, then 11 major ones every 5 dB, bottom to top.
    EXPECT_EQ(lines[29].Y1, view.GraphY2());
    EXPECT_EQ(lines[29].Color, s.GridFineColor);
    EXPECT_EQ(lines[80].Y1, view.GraphY2());
    EXPECT_EQ(lines[90].Y1, view.GraphY1());
    EXPECT_EQ(lines[90].Color, s.GridColor);
}

TEST_F(BodeAxesGeometry, GridStyleAndBorderChooseTheLines)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 1; });
    std::vector<BodeAxes::GridLine> lines = BodeAxes::BuildGridLines(store, view);
    // Frame, the decade and 5/10 lines of 20 Hz..20 kHz (20, 50, 100, 200, 500, 1k, 2k, 5k, 10k, 20k), 11 major.
    EXPECT_EQ(lines.size(), 1u + 10u + 11u);
    for (const BodeAxes::GridLine& l : lines)
        EXPECT_EQ(l.Color, store.Settings().GridColor);

    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 0; });
    lines = BodeAxes::BuildGridLines(store, view);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].IsFrame);
    EditAppearance(store, [](BodeAppearance& look) { look.BorderVisible = false; });
    EXPECT_TRUE(BodeAxes::BuildGridLines(store, view).empty());

    // The first visible curve sets the horizontal lines: the phase scale has 9 major lines.
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 1; });
    store.SetCurveVisible(5, true);
    EXPECT_EQ(BodeAxes::BuildGridLines(store, view).size(), 10u + 9u);
}

TEST_F(BodeAxesGeometry, FrequencyTicksKeepTheirVisitingOrder)
{
    const BodeAxes::TickList ticks = BodeAxes::ComputeTicks(1000, 10000, 20, 3, 0, true, BodeAxes::GridTickCapacity);
    ASSERT_EQ(ticks.LastTick(), 27);
    const std::vector<float> head(ticks.Ticks.begin(), ticks.Ticks.begin() + 10);
    EXPECT_EQ(head, (std::vector<float>{100, 1000, 10000, 20, 200, 2000, 20000, 30, 300, 3000}));
    EXPECT_EQ(ticks.Positions[3], 1000);
    EXPECT_EQ(ticks.Positions[6], 10000);
    EXPECT_EQ(ticks.Positions[4], 1000 + 3000); // 200 Hz, a third of the way
}

TEST_F(BodeAxesGeometry, FrequencyLabelsFollowTheAxisStartAndWidth)
{
    struct Case
    {
        int xMin;
        int xRange;
        std::vector<QString> labels;
    };
    const std::vector<Case> cases{
        {20, 3, {"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"}},
        {20, 1, {"20", "50", "100", "200"}},
        {2, 1, {"2", "5", "10", "20"}},
        {2, 3, {"2", "5", "10", "20", "50", "100", "200", "500", "1k", "2k"}},
        {200, 2, {"200", "500", "1k", "2k", "5k", "10k", "20k"}},
        {200, 3, {"200", "500", "1k", "2k", "5k", "10k", "20k", "50k", "100k", "200k"}},
    };
    for (const Case& c : cases) {
        store.SetxMin(c.xMin);
        store.SetxRange(c.xRange);
        EXPECT_EQ(FrequencyLabels(), c.labels) << c.xMin << " Hz, " << c.xRange << " decades";
    }
    // xMin 20, one decade: ticks 20, 30, ..., 90, 100, 200.
    store.SetxMin(20);
    store.SetxRange(1);
    const BodeAxes::TickList ticks = BodeAxes::ComputeTicks(0, 1000, 20, 1, 0, true, BodeAxes::GridTickCapacity);
    std::vector<float> sorted = ticks.Ticks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<float>{20, 30, 40, 50, 60, 70, 80, 90, 100, 200}));
}

TEST_F(BodeAxesGeometry, ScaleLabelsStandInTheColumnsOfTheShownSlots)
{
    store.SetCurveEnabled(1, true);
    store.SetScaleCurve(0, 1);
    std::vector<BodeAxes::ScaleLabel> labels = TitleAndScaleLabels();
    // Title, nine phase ticks from -180 at the bottom edge to 180 at the top, then the unit.
    ASSERT_GE(labels.size(), 11u);
    const std::int32_t innerLeft = view.GraphX1() - 30 - 500;
    EXPECT_EQ(labels[1].Text, "-180");
    EXPECT_EQ(labels[1].Y, view.GraphY2() - 100);
    EXPECT_EQ(labels[1].X, innerLeft);
    EXPECT_EQ(labels[5].Text, "0");
    EXPECT_EQ(labels[9].Text, "180");
    EXPECT_EQ(labels[9].Y, view.GraphY1() - 100);
    EXPECT_EQ(labels[10].Text, "deg");
    EXPECT_EQ(labels[10].Y, view.GraphY1() - 400);
    EXPECT_EQ(labels[10].Color, store.CurveColor(1));

    // Slots -1, 2, -1, 0: curve 2 in the inner left column, curve 0 in the inner right one.
    store.SetScaleCurve(0, -1);
    store.SetScaleCurve(1, 2);
    store.SetScaleCurve(3, 0);
    store.SetCurveScaleCaption(1, 0, "low");
    labels = TitleAndScaleLabels();
    std::map<QString, std::int32_t> columnOf;
    for (const BodeAxes::ScaleLabel& l : labels)
        columnOf[l.Text] = l.X;
    EXPECT_EQ(columnOf["ohm"], innerLeft);
    EXPECT_EQ(columnOf["dB"], view.GraphX2() + 30);
    EXPECT_EQ(columnOf["low"], innerLeft); // a custom caption replaces the 0 of the ohm scale
    EXPECT_EQ(labels[1].Text, "low");
}

// The last frequency label, centred on the axis end, would stand over the bottom label of a scale
// in the inner right column: it steps left until a gap parts them; with no scale there it stays
// centred, and on the printer, whose row lies lower, nothing meets.
TEST_F(BodeAxesGeometry, AFrequencyLabelStepsAsideFromTheScaleLabelBesideIt)
{
    store.SetCurveEnabled(1, true);
    const auto place = [&](const QString& text) {
        for (const BodeAxes::ScaleLabel& l : Labels())
            if (l.Text == text)
                return l.X;
        ADD_FAILURE() << text.toStdString() << " not found";
        return 0;
    };
    store.SetScaleCurve(0, 0);
    EXPECT_EQ(place("20k"), view.GraphX2() - 150); // "20k" is 300 wide
    store.SetScaleCurve(1, 1);                     // -180 .. 180 at the right, "-180" at the bottom
    EXPECT_EQ(place("-180"), view.GraphX2() + 30);
    EXPECT_EQ(place("20k"), view.GraphX2() + 30 - 30 - 300);
    EXPECT_EQ(place("20"), view.GraphX1() - 100); // the left end has room before the dB scale
    std::vector<QString> row = FrequencyLabels();
    EXPECT_EQ(row.end()[-2], "10k");

    // On a narrow plot the stepped "20k" would meet "10k", which gives way.
    view.SetPlotRectangle(view.GraphX1(), view.GraphX1() + 4500, view.GraphY1(), view.GraphY2());
    BodeAxes::FitScales(store, view);
    row = FrequencyLabels();
    EXPECT_EQ(row.back(), "20k");
    EXPECT_EQ(row.end()[-2], "5k");

    std::vector<BodeAxes::ScaleLabel> printed;
    BodeAxes::BuildScales(store, view, measure, ControlWidth, true, printed);
    const auto twenty = std::find_if(printed.begin(), printed.end(), [](const auto& l) { return l.Text == "20k"; });
    ASSERT_NE(twenty, printed.end());
    EXPECT_EQ(twenty->X, view.GraphX2() - 150);
}

TEST_F(BodeAxesGeometry, HiddenTitleAndScalesLeaveNoLabels)
{
    store.SetScaleCurve(0, 0);
    EditAppearance(store, [](BodeAppearance& look) {
        look.TitleVisible = false;
        look.ScaleVisible = false;
    });
    EXPECT_TRUE(Labels().empty());
    EditAppearance(store, [](BodeAppearance& look) {
        look.TitleVisible = true;
        look.Title = "  Response ";
    });
    const std::vector<BodeAxes::ScaleLabel> labels = BodeAxes::BuildTitleLabel(store, view, measure, ControlWidth,
                                                                               false);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].Text, "Response");
    EXPECT_EQ(labels[0].X, (12000 - 800) / 2);
    EXPECT_EQ(labels[0].Y, view.GraphY1() - 230);
}

TEST_F(BodeAxesGeometry, AutoscaleCentresThePendingCurvesOnTheirDrawnMean)
{
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, (i >= 100 && i <= 400) ? 87.4f : 1000.0f); // only the drawn range counts
    store.SetCurveEnabled(0, true);
    store.SetCurveAutoscale(0, true);
    BodeAxes::FitScales(store, view); // a new store has an autoscale pending
    EXPECT_EQ(store.CurveYMin(0), 62.0f);
    EXPECT_EQ(store.CurveYRange(0), 50.0f);

    store.ClearHistory(); // calls the pending autoscale off
    store.SetCurveYMin(0, 10);
    BodeAxes::FitScales(store, view);
    EXPECT_EQ(store.CurveYMin(0), 10.0f);

    // Switching autoscale on also empties the history and asks the next redraw for a capture.
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    CaptureByARedraw();
    ASSERT_EQ(store.HistoryPosition(), 0);
    store.SetCurveAutoscale(0, true);
    EXPECT_EQ(store.HistoryPosition(), -1);
    PrepareRedraw(store, view, measure, 12000, 7200);
    EXPECT_EQ(store.HistoryPosition(), 0);
}

TEST_F(BodeAxesGeometry, ScalesFitThePlotAndHistoryTracesFollowTheirCurve)
{
    store.SetCurveEnabled(0, true);
    store.SetCurves(0, 10, 120.0f);
    store.SetCurves(0, 11, 20.0f);
    store.SetCurves(0, 12, 75.0f);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    CaptureByARedraw();
    ASSERT_EQ(store.HistoryPosition(), 0);
    store.CurveSet(0, "dB", 0, false, 40, 80, 1, 10, "", -1, 0);
    BodeAxes::FitScales(store, view);
    EXPECT_EQ(store.HistoryEntry(0).YMin, 40.0f);
    EXPECT_EQ(store.HistoryEntry(0).YRange, 80.0f);
    EXPECT_EQ(store.HistoryEntry(0).ScaleFactor, store.Curve(0).ScaleFactor);

    EXPECT_EQ(view.YCoord(store, 0, 10), view.GraphY1());
    EXPECT_EQ(view.YCoord(store, 0, 11), view.GraphY2());
    EXPECT_NEAR(view.YCoord(store, 0, 12, 80.0f), (view.GraphY1() + view.GraphY2()) / 2.0, 0.5);
    EXPECT_EQ(view.YCoord(store, 20, 12), 0);
    EXPECT_EQ(view.XCoord(store, 0, 600), 0);
    EXPECT_EQ(view.XCoord(store, 0, 250), view.PointX(store, 250));
}

TEST_F(BodeAxesGeometry, PenRangeIsClampedToTheAxis)
{
    struct Case
    {
        int xMin;
        std::int32_t down, up;
        float penDown, penUp;
        int downIndex, upIndex;
    };
    const std::vector<Case> cases{
        {20, 20, 20, 2, 200, 0, 200},
        {20, 1, 500000, 20, 20000, 100, 400},
        {20, 1000, 5000, 1000, 5000, 269, 339},
        {200, 20, 20000, 200, 20000, 200, 400},
    };
    for (const Case& c : cases) {
        store.SetxMin(c.xMin);
        store.SetPenDown(c.down);
        store.SetPenUp(c.up);
        const BodeGraphSettings& s = store.Settings();
        EXPECT_EQ(s.PenDown, c.penDown) << c.down << ".." << c.up;
        EXPECT_EQ(s.PenUp, c.penUp) << c.down << ".." << c.up;
        EXPECT_EQ(s.PenDownIndex, c.downIndex) << c.down << ".." << c.up;
        EXPECT_EQ(s.PenUpIndex, c.upIndex) << c.down << ".." << c.up;
    }
    // An axis start outside 2, 20, 200 is ignored; 200 Hz and 3 decades put 200 Hz on the left edge.
    store.SetxMin(10);
    EXPECT_EQ(store.xMin(), 200);
    EXPECT_EQ(view.PointX(store, 200), view.GraphX1());
    store.SetxRange(0);
    store.SetxRange(4);
    EXPECT_EQ(store.xRange(), 3);
}

TEST_F(BodeAxesGeometry, OversizedScalesAreCutAtTheListCapacities)
{
    store.CurveSet(0, "dB", 0, false, 0, 1000, 0.1f, 1, "", -1, 0);
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    for (int slot = 0; slot < 4; ++slot)
        store.SetScaleCurve(slot, 0);
    // Full lists keep the frame, every major line and every frequency label: fine lines and scale
    // labels give way first.
    const std::vector<BodeAxes::GridLine> lines = BodeAxes::BuildGridLines(store, view);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(BodeAxes::GridLineCapacity));
    EXPECT_TRUE(lines.front().IsFrame);
    const auto fine = std::count_if(lines.begin(), lines.end(), [&](const BodeAxes::GridLine& l) {
        return l.Color == store.Settings().GridFineColor;
    });
    EXPECT_EQ(fine, 0);
    const auto verticalMajors = std::count_if(lines.begin(), lines.end(),
                                              [](const BodeAxes::GridLine& l) { return !l.IsFrame && l.X1 == l.X2; });
    EXPECT_EQ(verticalMajors, 10); // the decades and the major lines between them, 20 Hz to 20 kHz
    const std::vector<QString> frequencies = FrequencyLabels();
    EXPECT_EQ(frequencies.front(), "20");
    EXPECT_EQ(frequencies.back(), "20k");
    // 101 ticks in each of four scale slots, on a plot tall enough for a label at each of them
    // (200 twips high and 30 apart): the labels fill their list.
    store.SetCurveYRange(0, 100);
    view.SetPlotRectangle(1000, 11000, 500, 500 + 100 * 230);
    EXPECT_EQ(Labels().size(), static_cast<std::size_t>(BodeAxes::LabelCapacity));
    EXPECT_EQ(BodeAxes::ComputeTicks(0, 100, 0, 1000, 1, false, BodeAxes::ScaleTickCapacity).Ticks.size(), 101u);
    EXPECT_TRUE(BodeAxes::ComputeTicks(0, 100, 0, -10, 1, false, BodeAxes::ScaleTickCapacity).Ticks.empty());
}

// On a plot too low for a label at every tick, every second, third... tick keeps its label,
// counted from the top one, under which the unit stands; the grid keeps every line.
TEST_F(BodeAxesGeometry, ScaleLabelsThinOutOnALowPlotKeepingTheTopOne)
{
    store.CurveSet(0, "dB", 0, false, 50, 50, 1, 5, "", -1, 0); // 11 ticks, 50 to 100 dB
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetScaleCurve(0, 0);
    const auto scaleTexts = [&] { // the inner left column: 30 and "00000" left of the plot
        std::vector<QString> texts;
        for (const BodeAxes::ScaleLabel& label : Labels())
            if (label.X == 1000 - 30 - 500)
                texts.push_back(label.Text);
        return texts;
    };
    struct Case
    {
        int plotHeight; // twips; a label is 200 high and keeps 30 from the next
        std::vector<QString> texts;
    };
    for (const Case& c :
         {Case{2300, {"50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100", "dB"}},
          Case{2299, {"50", "60", "70", "80", "90", "100", "dB"}}, Case{1000, {"55", "70", "85", "100", "dB"}}}) {
        SCOPED_TRACE(c.plotHeight);
        view.SetPlotRectangle(1000, 11000, 500, 500 + c.plotHeight);
        EXPECT_EQ(scaleTexts(), c.texts);
        EXPECT_EQ(BodeAxes::BuildGridLines(store, view).size(), 1u + 28u + 51u + 11u);
    }
}

TEST(BodeScaleText, TickValuesUseAPointAndNoLeadingZero)
{
    EXPECT_EQ(BodeAxes::ScaleTickText(50), "50");
    EXPECT_EQ(BodeAxes::ScaleTickText(-180), "-180");
    EXPECT_EQ(BodeAxes::ScaleTickText(2.5f), "2.5");
    EXPECT_EQ(BodeAxes::ScaleTickText(0.5f), ".5");
    EXPECT_EQ(BodeAxes::ScaleTickText(-0.5f), "-.5");
    EXPECT_EQ(BodeAxes::ScaleTickText(0.1f + 0.1f + 0.1f), ".3");
    EXPECT_EQ(BodeAxes::FrequencyTickText(30), "");
    EXPECT_EQ(BodeAxes::FrequencyTickText(100000), "100k");
}
