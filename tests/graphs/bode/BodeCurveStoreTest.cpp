/*
 * Checks the store behind the Bode graph: 20 curves of 501 points on one fixed logarithmic
 * frequency grid, with their switches, scales, reference values and a history of captured curves.
 * Setters write straight into the store. A change report raises a redraw signal and leaves a
 * capture due, which the next PrepareRedraw carries out by copying curves into the history. The
 * tests call PrepareRedraw themselves, with a BodeView and a fixed text measure, so signal and
 * capture can be checked apart.
 */
#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "support/FakeLanguageTexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {
// Each test gets a fresh store with its creation defaults, so the tests can run in any order.
// texts stands before store because the store is constructed from it.
class BodeStore : public ::testing::Test
{
protected:
    FakeLanguageTexts texts;
    BodeCurveStore store{texts};

    // Writes all 501 points. The parameter is a plain function pointer, so a lambda passed here
    // must not capture anything.
    void FillCurve(int curve, float (*valueAt)(int))
    {
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(curve, i, valueAt(i));
    }
};
}

TEST(FrequencyGrid, DecadePointsAreExactAndEveryPointFollowsTheDecadeLaw)
{
    const auto& table = FrequencyGrid::Frequencies();
    // The decade points are compared with ==, not with a tolerance: a table entry even one
    // rounding step off 20 or 200 would fail here.
    EXPECT_EQ(table[0], 2.0f);
    EXPECT_EQ(table[100], 20.0f);
    EXPECT_EQ(table[200], 200.0f);
    EXPECT_EQ(table[300], 2000.0f);
    EXPECT_EQ(table[400], 20000.0f);
    EXPECT_EQ(table[500], 200000.0f);
    for (int i = 0; i <= 500; ++i) {
        // A hundred points make a decade, so point 270 is 2 * 10^2.7, about 1002.4 Hz. The check
        // is on the ratio because the values span five decades, where one absolute tolerance could
        // not suit both ends.
        const double exact = 2.0 * std::pow(10.0, i / 100.0);
        EXPECT_NEAR(table[static_cast<std::size_t>(i)] / exact, 1.0, 1e-6) << "point " << i;
    }
}

TEST_F(BodeStore, FrequencyReadsClampTheIndex)
{
    EXPECT_EQ(store.Points(), 500);
    // Frequency reads clamp to the ends of the grid, unlike curve value reads, which throw on a
    // bad point.
    EXPECT_EQ(store.Frequency(-5), 2.0f);
    EXPECT_EQ(store.Frequency(600), 200000.0f);
    EXPECT_EQ(store.Frequency(270), FrequencyGrid::Frequencies()[270]);
}

TEST_F(BodeStore, FrequencyIndexAndSearchCursorFrequencyFindTheFirstPointAtOrAbove)
{
    struct Case
    {
        std::int32_t hz;
        int frequencyIndex;
        int cursorIndex;
    };
    // 21 Hz falls between points 102 (20.9 Hz) and 103 (21.4 Hz), so both searches give 103. Above
    // the grid they differ: FrequencyIndex answers -1, while SearchCursorFrequency answers 501,
    // one past the last point.
    const std::vector<Case> cases{
        {0, 0, 0},          {2, 0, 0},         {20, 100, 100},   {1000, 270, 270}, {3500, 325, 325},
        {200000, 500, 500}, {200001, -1, 501}, {2000, 300, 300}, {21, 103, 103},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.FrequencyIndex(c.hz), c.frequencyIndex) << c.hz << " Hz";
        EXPECT_EQ(store.SearchCursorFrequency(static_cast<float>(c.hz)), c.cursorIndex) << c.hz << " Hz";
    }
    // Between grid points: the next point up.
    EXPECT_GT(store.Frequency(270), 1000.0f);
    EXPECT_LT(store.Frequency(269), 1000.0f);
}

TEST_F(BodeStore, BadIndexesAreRefusedAndChangeNothing)
{
    EXPECT_THROW(store.Curves(20, 0), std::out_of_range);
    EXPECT_THROW(store.Curves(0, 501), std::out_of_range);
    EXPECT_THROW(store.Curves(-1, 0), std::out_of_range);
    EXPECT_THROW(store.SetCurves(0, -1, 1.0f), std::out_of_range);
    // Curve 19, point 500 is the last valid pair, so the refusals above start exactly one step
    // beyond it.
    EXPECT_NO_THROW(store.SetCurves(19, 500, 7.0f));
    EXPECT_EQ(store.Curves(19, 500), 7.0f);

    EXPECT_THROW(store.SetCurveEnabled(20, true), std::out_of_range);
    EXPECT_THROW(store.CurveColor(-1), std::out_of_range);
    EXPECT_THROW(store.Graph_SetCaption(20, "x"), std::out_of_range);
    EXPECT_THROW(store.CurveSet(20, "dB", 0, false, 0, 10, 1, 5), std::out_of_range);
    EXPECT_THROW(store.ScaleCurve(4), std::out_of_range);

    // The slot setter ignores a bad slot and a curve that does not exist.
    store.SetScaleCurve(4, 1);
    store.SetScaleCurve(0, 20);
    // -1 marks an empty slot, the state the refused curve 20 must leave behind.
    EXPECT_EQ(store.ScaleCurve(0), -1);
    store.SetScaleCurve(0, 3);
    EXPECT_EQ(store.ScaleCurve(0), 3);

    store.SetCurveStyle(2, 2);
    // An unacceptable style is reported as an overflow, not as a bad index, and the check comes
    // before the write: the 2 stored above survives.
    EXPECT_THROW(store.SetCurveStyle(2, 40000), std::overflow_error);
    EXPECT_EQ(store.CurveStyle(2), 2);

    // Reference members ignore a bad curve silently.
    EXPECT_NO_THROW(store.ChangeValue(20, 1.0f));
    EXPECT_NO_THROW(store.ChangeDelay(-1, 1.0f));
    EXPECT_NO_THROW(store.ResetReference(99));
    EXPECT_NO_THROW(store.CopyCurve(-1, 3));
    // A copy enables its destination, so a disabled curve 3 shows that the copy from curve -1 did
    // nothing at all.
    EXPECT_FALSE(store.CurveEnabled(3));
}

TEST_F(BodeStore, WrittenValuesReadBackUnchangedWithoutARedraw)
{
    QSignalSpy redraws(&store, &BodeCurveStore::RedrawRequested);
    FillCurve(5, [](int i) { return 0.1f * static_cast<float>(i) - 17.3f; });
    store.SetCurveEnabled(5, true);
    store.SetCurveVisible(5, true);
    // Exact equality holds because the expected value repeats the same float expression that
    // filled the curve; the store must not round or rescale it.
    for (int i = 0; i <= 500; ++i)
        ASSERT_EQ(store.Curves(5, i), 0.1f * static_cast<float>(i) - 17.3f);
    EXPECT_EQ(redraws.count(), 0);
    // Curve 5 is now enabled, visible and permanent, which is all a capture needs of a curve. The
    // history still stays empty, because no change was reported.
    store.SetCurvePermanent(5, true);
    BodeView view;
    PrepareRedraw(store, view, FixedTextMeasure(), 12000, 7200);
    EXPECT_EQ(store.HistoryPosition(), -1) << "no capture was asked for";
}

TEST_F(BodeStore, CurvesChangedTrueAsksForACapturingRedrawAndFalseDoesNothing)
{
    QSignalSpy redraws(&store, &BodeCurveStore::RedrawRequested);
    BodeView view;
    const FixedTextMeasure measure;
    // The curve is made ready for capture first, so that in the steps below only the change report
    // decides whether the history grows.
    store.SetCurveEnabled(2, true);
    store.SetCurveVisible(2, true);
    store.SetCurvePermanent(2, true);
    store.SetCurvesChanged(false);
    EXPECT_EQ(redraws.count(), 0);
    EXPECT_FALSE(view.CurvesReportPending(store));
    PrepareRedraw(store, view, measure, 12000, 7200);
    EXPECT_EQ(store.HistoryPosition(), -1);
    store.SetCurvesChanged(true);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_TRUE(view.CurvesReportPending(store));
    // The redraw uses up the report: it captures into history position 0, and afterwards nothing
    // is pending for this view.
    PrepareRedraw(store, view, measure, 12000, 7200);
    EXPECT_EQ(store.HistoryPosition(), 0);
    EXPECT_FALSE(view.CurvesReportPending(store));
}

TEST_F(BodeStore, AnAppearanceIsTakenWholeWithoutAnnouncementOrRedrawAndLeavesTheRestAlone)
{
    store.SetEnableTitleChange(true); // a dialog switch is no part of the look
    // This has to be a copy, since a reference would show the settings after SetAppearance and the
    // comparisons at the end would prove nothing.
    const BodeGraphSettings before = store.Settings();
    QSignalSpy redraws(&store, &BodeCurveStore::RedrawRequested);
    QSignalSpy announced(&store, &BodeCurveStore::PropertyAnnounced);

    // The look is replaced as a whole, so a caller starts from the current one and edits it;
    // fields left alone go back with their old values.
    BodeAppearance look = store.Appearance();
    look.GridStyle = 0;
    look.BorderVisible = false;
    look.Title = QStringLiteral("Impedance");
    look.TitleColor = RgbColour(1, 2, 3);
    look.Smoothing = 6;
    store.SetAppearance(look);

    EXPECT_EQ(store.GridStyle(), 0);
    EXPECT_FALSE(store.Settings().BorderVisible);
    EXPECT_EQ(store.Title(), QStringLiteral("Impedance"));
    EXPECT_EQ(store.TitleColor(), RgbColour(1, 2, 3));
    EXPECT_EQ(store.Smoothing(), 6);
    EXPECT_TRUE(store.EnableTitleChange());
    EXPECT_EQ(redraws.count(), 0);
    EXPECT_EQ(announced.count(), 0);

    const BodeGraphSettings& after = store.Settings();
    // Axis, pen range, cursor, print title and scale slots are not part of the appearance and must
    // come through unchanged.
    EXPECT_EQ(after.xMin, before.xMin);
    EXPECT_EQ(after.PenDownIndex, before.PenDownIndex);
    EXPECT_EQ(after.PenUpIndex, before.PenUpIndex);
    EXPECT_EQ(after.CursorX, before.CursorX);
    EXPECT_EQ(after.PrintTitle, before.PrintTitle);
    EXPECT_EQ(after.ScaleCurve, before.ScaleCurve);
}

TEST_F(BodeStore, CurveSetKeepsCaptionColourAndSwitchesWhenAskedTo)
{
    store.SetCurveEnabled(1, true);
    store.SetCurveVisible(1, true);
    const GraphColour colour = store.CurveColor(1);
    // The empty caption and the colour -1 ask CurveSet to keep what the curve has, here the
    // default caption "LS200 1". The enabled and visible switches are not among its arguments and
    // stay on.
    store.CurveSet(1, "deg", 2.5, true, -90, 180, 10, 30, "", -1, 2);
    EXPECT_EQ(store.CurveCaption(1), "LS200 1");
    EXPECT_EQ(store.CurveColor(1), colour);
    EXPECT_TRUE(store.CurveEnabled(1));
    EXPECT_TRUE(store.CurveVisible(1));
    const BodeCurve& curve = store.Curve(1);
    EXPECT_EQ(curve.ScaleMode, 2); // 2.5 rounds to the even neighbour
    EXPECT_EQ(curve.Style, 2);
    EXPECT_TRUE(curve.Autoscale);

    // A zero span is stored like any other.
    store.CurveSet(1, "V", 0, false, 3, 0, 1, 1, "Volts", RgbColour(1, 2, 3), 0);
    EXPECT_EQ(store.CurveCaption(1), "Volts");
    EXPECT_EQ(store.CurveColor(1), RgbColour(1, 2, 3));
    EXPECT_EQ(store.Curve(1).YRange, 0.0f);
}

TEST_F(BodeStore, ClearZeroesAndDisablesEveryCurveAndKeepsTheRest)
{
    FillCurve(4, [](int i) { return static_cast<float>(i); });
    store.SetCurveEnabled(4, true);
    store.SetCurveVisible(4, true);
    store.SetCurvePermanent(4, true);
    // The reference starts at 0, so this adds 3 to every point: point 10 becomes 10 + 3 = 13, the
    // value found in the history after the clear.
    store.ChangeValue(4, 3.0f);
    BodeView view;
    store.SetCurvesChanged(true);
    PrepareRedraw(store, view, FixedTextMeasure(), 12000, 7200); // captures curve 4
    const BodeCurve before = store.Curve(4);

    QSignalSpy redraws(&store, &BodeCurveStore::RedrawRequested);
    store.Clear();
    EXPECT_EQ(redraws.count(), 1);
    const BodeCurve& after = store.Curve(4);
    EXPECT_FALSE(after.Enabled);
    for (float v : after.Values)
        ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(after.Visible);
    EXPECT_EQ(after.Caption, before.Caption);
    EXPECT_EQ(after.Color, before.Color);
    EXPECT_EQ(after.YMin, before.YMin);
    EXPECT_EQ(after.YRange, before.YRange);
    EXPECT_EQ(store.HistoryPosition(), 0);
    EXPECT_EQ(store.HistoryEntry(0).Values[10], 13.0f);
    // Clear zeroed the values but not the reference, so the shift is 5 - 3 = 2 on a curve of
    // zeros.
    store.ChangeValue(4, 5.0f); // the reference stayed at 3
    EXPECT_EQ(store.Curves(4, 0), 2.0f);
}

TEST_F(BodeStore, ChangeValueShiftsByTheChangeOfItsReference)
{
    FillCurve(3, [](int i) { return static_cast<float>(i % 7); });
    // Only the change of the reference is added: 0 to 10 adds 10, then 10 to 12 adds 2, so point 0
    // ends at 12. Repeating 12 adds nothing.
    store.ChangeValue(3, 10.0f);
    store.ChangeValue(3, 12.0f);
    EXPECT_EQ(store.Curves(3, 0), 12.0f);
    EXPECT_EQ(store.Curves(3, 500), 500 % 7 + 12.0f);
    store.ChangeValue(3, 12.0f);
    EXPECT_EQ(store.Curves(3, 0), 12.0f);
    // The reset puts the reference back to 0 and leaves the values, so the next 12 is added in
    // full: 12 + 12 = 24 at point 0, and 1 + 24 = 25 at point 1.
    store.ResetReference(3);
    store.ChangeValue(3, 12.0f);
    EXPECT_EQ(store.Curves(3, 0), 24.0f);
    EXPECT_EQ(store.Curves(3, 1), 25.0f);
}

TEST_F(BodeStore, ChangeDelayAddsThePhaseOfTheDelayChange)
{
    store.ChangeDelay(1, 0.001f);
    // The phase in degrees is -360 * frequency * delay: at 200 Hz and 1 ms, -360 * 200 * 0.001 =
    // -72.
    EXPECT_NEAR(store.Curves(1, 200), -72.0f, 1e-4);
    for (int i : {0, 100, 333, 500})
        EXPECT_NEAR(store.Curves(1, i), -0.36 * store.Frequency(i), 1e-6 * store.Frequency(i) + 1e-6);
    // A second call adds only the phase of the difference, and phases are not wrapped.
    store.ChangeDelay(1, 0.003f);
    // 3 ms at 200 kHz is -216000 degrees. The wide tolerance allows for float steps of about 0.016
    // at that size, added up over two calls.
    EXPECT_NEAR(store.Curves(1, 500), -0.36 * 3 * 200000.0, 0.5);
}

TEST_F(BodeStore, CopyCurveCopiesValuesAndEnablesTheDestinationOnly)
{
    FillCurve(2, [](int i) { return 1.5f * static_cast<float>(i); });
    // Copying a curve onto itself is allowed: the values stay and the curve becomes enabled.
    store.CopyCurve(2, 2);
    EXPECT_TRUE(store.CurveEnabled(2));
    EXPECT_EQ(store.Curves(2, 10), 15.0f);

    const QString caption = store.CurveCaption(7);
    const float yMin = store.CurveYMin(7);
    store.CopyCurve(2, 7);
    EXPECT_TRUE(store.CurveEnabled(7));
    EXPECT_EQ(store.Curves(7, 500), 750.0f);
    EXPECT_EQ(store.CurveCaption(7), caption);
    EXPECT_EQ(store.CurveYMin(7), yMin);
    EXPECT_FALSE(store.CurveVisible(7));
}

TEST_F(BodeStore, SearchMaxMinReportsClosedRunsOnly)
{
    // -7 cannot be a point index, so an entry that still holds it was not written by the search.
    std::vector<std::int16_t> minima(8, -7);
    std::vector<std::int16_t> maxima(8, -7);
    FillCurve(0, [](int i) { return static_cast<float>(i); });
    store.SearchMaxMin(0, minima, maxima);
    EXPECT_EQ(minima, std::vector<std::int16_t>(8, -7));
    EXPECT_EQ(maxima, std::vector<std::int16_t>(8, -7));

    FillCurve(0, [](int i) {
        constexpr float shape[] = {1, 2, 3, 2, 1, 2, 3};
        return i < 7 ? shape[i] : 3.0f; // the last rise stays open to the end
    });
    // The curve peaks at point 2 and bottoms at point 4. From point 6 it stays at 3 and never
    // falls again, so that last top is not reported.
    store.SearchMaxMin(0, minima, maxima);
    EXPECT_EQ(maxima[0], 2);
    EXPECT_EQ(maxima[1], -7);
    EXPECT_EQ(minima[0], 4);
    EXPECT_EQ(minima[1], -7);

    // A flat top is reported at its last point; results that do not fit are refused.
    FillCurve(0, [](int i) { return (i / 2) % 2 == 0 ? 0.0f : 1.0f; });
    std::vector<std::int16_t> small(3, -7);
    EXPECT_THROW(store.SearchMaxMin(0, small, maxima), std::out_of_range);
    std::vector<std::int16_t> manyMinima(200, -7);
    std::vector<std::int16_t> manyMaxima(200, -7);
    store.SearchMaxMin(0, manyMinima, manyMaxima);
    EXPECT_EQ(manyMaxima[0], 3);
    EXPECT_EQ(manyMinima[0], 5);
    EXPECT_EQ(manyMaxima[1], 7);
}

TEST_F(BodeStore, SearchCursorCurveFindsWhereTheCurveRisesThroughAValue)
{
    FillCurve(0, [](int i) { return static_cast<float>(i); });
    store.SetCursorX(250);
    // On this ramp the value equals the index, so 300.5 is crossed between points 300 and 301, and
    // the point before the crossing is returned.
    EXPECT_EQ(store.SearchCursorCurve(0, 300.5f), 300);
    EXPECT_EQ(store.SearchCursorCurve(0, 100.0f), 400); // nothing after the cursor: the drawn range's end
    store.SetCursorX(450);
    EXPECT_EQ(store.SearchCursorCurve(0, 460.0f), 449); // cursor beyond the drawn range
    // The axis start must move first, because the pen limits are clamped to the axis: with a start
    // of 20 Hz, 200000 would be cut to 20000.
    store.SetxMin(200);
    store.SetPenDown(200);
    store.SetPenUp(200000);
    EXPECT_EQ(store.Settings().PenUpIndex, 500);
    // With the drawn range reaching the last grid point, a value the curve never attains throws
    // instead of returning the end of the range.
    EXPECT_THROW(store.SearchCursorCurve(0, 9999.0f), std::out_of_range);
    EXPECT_THROW(store.SearchCursorCurve(20, 1.0f), std::out_of_range);
}

TEST_F(BodeStore, CreationDefaultsGiveFiveGroupsOfLevelPhaseAndImpedanceCurves)
{
    // Curves come in groups of four: 4k is a level, 4k + 1 a phase and 4k + 2 an impedance. The
    // scale of the fourth is not checked here.
    for (int k = 0; k < 5; ++k) {
        const BodeCurve& level = store.Curve(4 * k);
        EXPECT_EQ(level.UDM, "dB");
        EXPECT_EQ(level.YMin, 50.0f);
        EXPECT_EQ(level.YRange, 50.0f);
        const BodeCurve& phase = store.Curve(4 * k + 1);
        EXPECT_EQ(phase.UDM, "deg");
        EXPECT_EQ(phase.YMin, -180.0f);
        EXPECT_EQ(phase.YMaxStep, 45.0f);
        const BodeCurve& impedance = store.Curve(4 * k + 2);
        EXPECT_EQ(impedance.UDM, "ohm");
        EXPECT_EQ(impedance.YMin, 0.0f);
        EXPECT_EQ(impedance.YRange, 100.0f);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(store.CurveEnabled(i));
        EXPECT_FALSE(store.CurveVisible(i));
        EXPECT_EQ(store.CurveWidth(i), 1);
        EXPECT_EQ(store.Curve(i).Style, 0);
        EXPECT_FALSE(store.Curve(i).Autoscale);
    }
    EXPECT_EQ(store.CurveCaption(7), "LS200 7");
    EXPECT_EQ(store.CurveColor(0), RgbColour(0, 0, 128));
    EXPECT_EQ(store.CurveColor(12), RgbColour(255, 0, 255));
    // The colours start over here: curve 13 has the same colour as curve 0.
    EXPECT_EQ(store.CurveColor(13), RgbColour(0, 0, 128));
    const BodeGraphSettings& s = store.Settings();
    EXPECT_EQ(s.PenDownIndex, 100);
    EXPECT_EQ(s.PenUpIndex, 400);
    EXPECT_EQ(s.PenDown, 20.0f);
    EXPECT_EQ(s.PenUp, 20000.0f);
    const BodeView view;
    EXPECT_EQ(view.PointX(store, 100), view.GraphX1());
    EXPECT_EQ(view.PointX(store, 400), view.GraphX2());
    EXPECT_EQ(s.CursorX, 250.0f);
    EXPECT_EQ(store.HistoryPosition(), -1);
}

TEST(BodeViewCreation, ProvisionalPlotRectangleRoundsEachEdgeOnce)
{
    // "0000" 410.3 x 195.3 twips: the edges 1060.6, 10939.4, 420.6 and 6974.7 round to whole twips.
    const BodeView view(ControlExtent{12000, 7200, 410.3, 195.3});
    // The exact left and right edges add up to the control width, 1060.6 + 10939.4 = 12000, and
    // still do once rounded: 1061 + 10939. Cutting off the fractions would give 1060 instead.
    EXPECT_EQ(view.GraphX1(), 1061);
    EXPECT_EQ(view.GraphX2(), 10939);
    EXPECT_EQ(view.GraphY1(), 421);
    EXPECT_EQ(view.GraphY2(), 6975);
}
