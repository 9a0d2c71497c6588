/*
 * Drives a polar curve store through its setters and repaints, and checks what it keeps, derives
 * and hands to a recording painter. Tests write values and then repaint through SetCurvesChanged,
 * ClearHistory or GraphPaint; a repaint records two stages, the first beneath the curves and the
 * second with them. The order within a repaint matters: the rim level is ready before the first
 * stage, while the automatic reference is found between the two. New data also leaves traces in a
 * ring of 20 history slots. Some tests write straight into Settings(), so that the setters take no
 * part.
 */
#include "PolarStoreFixture.h"

#include <QSignalSpy>

#include <stdexcept>

namespace {

class PolarStore : public PolarStoreFixture
{};

TEST_F(PolarStore, NewStoreHoldsTheCreationState)
{
    EXPECT_EQ(store.AngleMin(), 0);
    EXPECT_EQ(store.AngleMax(), 360);
    EXPECT_EQ(store.AngleRange(), 360);
    EXPECT_EQ(store.RMin(), 50.0f);
    EXPECT_EQ(store.RMax(), 100.0f);
    EXPECT_EQ(store.GridStyle(), 2);
    EXPECT_EQ(store.UDM(), "dB");
    EXPECT_EQ(store.TitleColor(), RgbColour(170, 170, 170));
    EXPECT_EQ(store.GridFineColor(), RgbColour(170, 170, 170));
    EXPECT_TRUE(store.ScaleVisible());
    EXPECT_TRUE(store.TitleVisible());
    EXPECT_EQ(store.HistoryPosition(), -1);
    EXPECT_EQ(store.FadeStep(), 0);
    EXPECT_EQ(store.Reference(), 0.0f);
    EXPECT_EQ(store.ReferenceCurve(), 0);

    const GraphColour colours[] = {RgbColour(0, 0, 128), RgbColour(0, 128, 0), RgbColour(0, 128, 128),
                                   RgbColour(128, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.CurveColor(i), colours[i]);
        EXPECT_EQ(store.CurveCaption(i), QStringLiteral("LS200 %1:").arg(i));
        EXPECT_FALSE(store.CurveEnabled(i));
        EXPECT_FALSE(store.CurveVisible(i));
        EXPECT_FALSE(store.CurvePermanent(i));
        EXPECT_EQ(store.CurveWidth(i), 1);
    }
    // Points reads 360 although a curve has 361 elements, 0 to 360, and CurveCount reads 3
    // although curves 0 to 3 all exist.
    EXPECT_EQ(store.Points(), 360);
    EXPECT_EQ(store.CurveCount(), Variant::Integer16(3));
    EXPECT_EQ(store.CursorR(), 0);
    EXPECT_EQ(store.CenterX(), 0);
    EXPECT_EQ(store.CenterY(), 0);
}

TEST_F(PolarStore, NegativeAnglesShareTheElementOfAnglePlus360)
{
    // A negative angle is stored 360 higher: -90 goes to 270, -1 to 359 and -360 to 0. The angle
    // 360 is not folded onto 0 but has the last element to itself, so 9 and 11 must both survive.
    store.SetCurves(0, -90, 5);
    store.SetCurves(0, -1, 7);
    store.SetCurves(0, -360, 9);
    store.SetCurves(0, 360, 11);
    EXPECT_EQ(store.Curves(0, 270), 5.0f);
    EXPECT_EQ(store.Curves(0, 359), 7.0f);
    EXPECT_EQ(store.Curves(0, 0), 9.0f);
    EXPECT_EQ(store.Curves(0, 360), 11.0f);
    EXPECT_EQ(store.Curve(0).Values[0], 9.0f);
    EXPECT_EQ(store.Curve(0).Values[360], 11.0f);
    EXPECT_EQ(painter.Repaints(), 0) << "storing values does not repaint";
}

TEST_F(PolarStore, BadCurveIndexOrAngleIsRefusedAndChangesNothing)
{
    struct Case
    {
        int curve;
        int angle;
    };
    // The first four cases lie one step past each end of the angles (-360 to 360) and of the
    // curves (0 to 3).
    for (const Case c : {Case{0, 361}, Case{0, -361}, Case{4, 0}, Case{-1, 0}, Case{3, 100000}}) {
        SCOPED_TRACE(testing::Message() << c.curve << ", " << c.angle);
        EXPECT_THROW(store.SetCurves(c.curve, c.angle, 1), std::out_of_range);
        EXPECT_THROW(store.Curves(c.curve, c.angle), std::out_of_range);
    }
    // None of the refused writes may have reached an element. ASSERT ends the test at the first
    // stray value, which spares a message for each of the 4 * 361 elements.
    for (int curve = 0; curve < 4; ++curve)
        for (int angle = 0; angle <= 360; ++angle)
            ASSERT_EQ(store.Curves(curve, angle), 0.0f);

    for (int curve : {-1, 4}) {
        EXPECT_THROW(store.SetCurveEnabled(curve, true), std::out_of_range);
        EXPECT_THROW(store.CurveVisible(curve), std::out_of_range);
        EXPECT_THROW(store.SetCurveColor(curve, 1), std::out_of_range);
        EXPECT_THROW(store.CurveCaption(curve), std::out_of_range);
        EXPECT_THROW(store.SetEnableCurveScale(curve, true), std::out_of_range);
    }
    // Slots run from 0 to 19, so 20 is the first bad index.
    EXPECT_THROW(store.HistorySlot(20), std::out_of_range);
}

TEST_F(PolarStore, ReferenceCurveAndReferenceLevelAreClamped)
{
    store.SetReferenceCurve(-5);
    EXPECT_EQ(store.ReferenceCurve(), 0);
    store.SetReferenceCurve(9);
    EXPECT_EQ(store.ReferenceCurve(), 3);

    // The level is held between RMin and RMax, so the scale is set up first: -24 + 30 puts the rim
    // at 6. The level 10 then becomes 6, and -40 becomes -24.
    store.SetRRange(30);
    store.SetRMin(-24);
    ASSERT_EQ(store.RMax(), 6.0f);
    // Dropping the stages recorded so far makes the repaint count below cover the SetReference
    // calls alone.
    painter.stages.clear();
    store.SetReference(10);
    EXPECT_EQ(store.Settings().ReferenceLevel, 6.0f);
    store.SetReference(-40);
    EXPECT_EQ(store.Settings().ReferenceLevel, -24.0f);
    store.SetReference(-3);
    EXPECT_EQ(store.Settings().ReferenceLevel, -3.0f);
    EXPECT_EQ(store.Reference(), 0.0f) << "reading gives the automatic reference, not the level";
    EXPECT_EQ(painter.Repaints(), 0);
}

TEST_F(PolarStore, CurvesChangedFindsTheMaximumOverTheShownSpanBeforeTheEngineReadsIt)
{
    ShowVerticalSpan();
    // The values peak at 90 in direction 0 and fall to 81 at both ends of the span.
    WriteVertical([](int a) { return 90.0f - std::abs(a) / 10.0f; });
    store.SetCurves(0, 180, 200); // outside -90..90: not shown, not the maximum
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.Reference(), 90.0f);
    ASSERT_EQ(painter.stages.size(), 2u);
    EXPECT_TRUE(painter.stages[0].beneathCurves);
    EXPECT_EQ(painter.stages[0].autoReference, 0.0f) << "history is painted with the reference it had";
    EXPECT_EQ(painter.stages[1].autoReference, 90.0f) << "curves are painted with the new one";
    EXPECT_TRUE(painter.stages[1].newData);
    // The flag is still set while the curves are painted and is cleared by the end of the repaint,
    // so a later plain repaint does not count as new data.
    EXPECT_FALSE(store.Settings().NewData);

    painter.stages.clear();
    store.SetCurvesChanged(false);
    EXPECT_EQ(painter.Repaints(), 0);
}

TEST_F(PolarStore, AutomaticReferenceIsKeptUntilTheHistoryIsCleared)
{
    ShowVerticalSpan();
    WriteVertical([](int) { return 80.0f; });
    store.SetCurvesChanged(true);
    // The new peak of 95 must not replace 80: once a reference other than 0 has been found, new
    // data alone does not move it.
    WriteVertical([](int a) { return a == 10 ? 95.0f : 70.0f; });
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.Reference(), 80.0f);

    QSignalSpy cleared(&store, &PolarCurveStore::HistoryCleared);
    // Starts at a value the reference does not take here, so a handler that never ran would show
    // up in the check.
    float referenceAtSignal = -1;
    QObject::connect(&store, &PolarCurveStore::HistoryCleared, [&] { referenceAtSignal = store.Reference(); });
    store.ClearHistory();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(referenceAtSignal, 95.0f) << "the event comes after the repaint found the new maximum";
}

TEST_F(PolarStore, AutomaticReferenceIsZeroWithoutAPositiveShownReferenceCurve)
{
    ShowVerticalSpan();
    // The highest value is -10, which is not positive, so the reference stays 0.
    WriteVertical([](int a) { return -10.0f - std::abs(a); });
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.Reference(), 0.0f);
    WriteVertical([](int) { return 40.0f; });
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.Reference(), 40.0f) << "a reference of 0 is looked for again at every repaint";

    store.SetCurveVisible(0, false);
    // The reference of 40 would be kept over a plain repaint; clearing the history forces a new
    // search, which now meets a hidden curve.
    store.ClearHistory();
    EXPECT_EQ(store.Reference(), 0.0f);
    store.SetCurveVisible(0, true);
    store.SetCurveEnabled(0, false);
    // No clearing is needed this time: the reference is already 0 and is searched for again
    // anyway.
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.Reference(), 0.0f);

    store.SetCurveEnabled(0, true);
    store.SetReferenceCurve(1); // curve 1 holds nothing
    store.ClearHistory();
    EXPECT_EQ(store.Reference(), 0.0f);
}

TEST_F(PolarStore, OutOfRangeStartAngleFromTheHostStaysInsideTheValues)
{
    // Stored properties are taken as read; the search for the maximum must not leave the array.
    store.Settings().AngleMin = -1000;
    store.Settings().AngleMax = 360;
    WriteVertical([](int a) { return a == 0 ? 12.0f : 3.0f; });
    // The store's setter would have clamped this index. Written directly, it must still lead the
    // search to curve 0, whose value at angle 0 is the expected 12.
    store.Settings().ReferenceCurve = -7;
    store.ClearHistory();
    EXPECT_EQ(store.Reference(), 12.0f);
}

TEST_F(PolarStore, ClearingTheHistoryStoresTheFirstTraceLightenedByHalfAChannel)
{
    ShowVerticalSpan();
    store.SetCurveColor(0, RgbColour(204, 0, 0));
    WriteVertical([](int a) { return static_cast<float>(a); });
    store.ClearHistory();
    ASSERT_EQ(store.HistoryPosition(), 0);
    EXPECT_EQ(painter.stages.front().historyPosition, -1) << "a new trace is painted from the next repaint on";
    const PolarCurve& slot = store.HistorySlot(0);
    // The clear leaves the fade step at 20, and 20 * 5 = 100 % adds the full 128 to each channel:
    // 204 + 128 stops at 255, and 0 becomes 128.
    EXPECT_EQ(slot.Color, RgbColour(255, 128, 128));
    EXPECT_EQ(slot.Values, store.Curve(0).Values);
    EXPECT_EQ(slot.Caption, store.CurveCaption(0));
    EXPECT_EQ(store.FadeStep(), 20);

    store.SetCurvesChanged(true); // fade step 19: 95 % of 128 = 121.6 -> 122
    EXPECT_EQ(store.HistorySlot(1).Color, RgbColour(255, 122, 122));
}

TEST_F(PolarStore, HistoryFillsTwentySlotsThenStartsAgainAtSlotZero)
{
    ShowVerticalSpan();
    WriteVertical([](int) { return 1.0f; });
    store.ClearHistory();
    for (int n = 1; n < 20; ++n) {
        // The value at angle 0 serves as the trace's number, so each slot shows which repaint
        // filled it.
        store.SetCurves(0, 0, static_cast<float>(n));
        store.SetCurvesChanged(true);
        ASSERT_EQ(store.HistoryPosition(), n);
        ASSERT_EQ(store.HistorySlot(n).Values[0], static_cast<float>(n));
    }
    // Slot 0 came from the clear and slots 1 to 19 from the loop, so this trace is the 21st and
    // overwrites slot 0.
    store.SetCurves(0, 0, 20);
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.HistoryPosition(), 0);
    EXPECT_EQ(store.HistorySlot(0).Values[0], 20.0f);
    EXPECT_EQ(store.HistorySlot(19).Values[0], 19.0f) << "older slots stay until overwritten";
}

TEST_F(PolarStore, OnlyEnabledVisiblePermanentCurvesAfterNewDataLeaveTraces)
{
    ShowVerticalSpan();
    WriteVertical([](int) { return 1.0f; });
    store.SetCurveVisible(0, false);
    store.ClearHistory();
    EXPECT_EQ(store.HistoryPosition(), -1) << "permanent but hidden";

    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, false);
    store.SetCurvesChanged(true);
    EXPECT_EQ(store.HistoryPosition(), -1) << "not permanent";

    store.SetCurvePermanent(0, true);
    for (int i = 1; i < 4; ++i) {
        store.SetCurveEnabled(i, true);
        store.SetCurveVisible(i, true);
        // Curve 2 is shown but not permanent, so it must be passed over without leaving an empty
        // slot.
        store.SetCurvePermanent(i, i != 2);
    }
    store.SetCurvesChanged(true);
    // Three traces from one repaint take slots 0, 1 and 2 in curve order, which puts curve 3 in
    // the last.
    EXPECT_EQ(store.HistoryPosition(), 2) << "curves 0, 1 and 3";
    EXPECT_EQ(store.HistorySlot(2).Color, AdjustBrightness(store.CurveColor(3), store.FadeStep() * 5));

    store.GraphPaint(); // a repaint without new data
    store.SetTitle(QStringLiteral("t"));
    EXPECT_EQ(store.HistoryPosition(), 2);
}

TEST_F(PolarStore, FadeStepFallsAtEveryRepaintAndWrapsFromZeroToTwenty)
{
    store.GraphPaint();
    EXPECT_EQ(store.FadeStep(), 20);
    store.GraphPaint();
    EXPECT_EQ(store.FadeStep(), 19);
    // Another plain repaint would have given 18; the clear starts the fade over at 20.
    store.ClearHistory();
    EXPECT_EQ(store.FadeStep(), 20);
}

TEST_F(PolarStore, RepaintDerivesTheRimLevelBeforePainting)
{
    // Written past the setters, these leave RMax as it was until the repaint adds them up: -24 +
    // 30 = 6.
    store.Settings().RMin = -24;
    store.Settings().RRange = 30;
    store.GraphPaint();
    ASSERT_EQ(painter.stages.size(), 2u);
    EXPECT_EQ(painter.stages[0].rMax, 6.0f);
}

TEST_F(PolarStore, RoundedReadOutsTakeHalvesToEven)
{
    struct Case
    {
        float value;
        std::int32_t rounded;
    };
    // The ties separate this rounding from one away from zero, which would give 3 for 2.5 and -3
    // for -2.5; 44.6 is an ordinary case.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{44.6f, 45}}) {
        store.Settings().PlotCenterX = c.value;
        store.Settings().PlotCenterY = c.value;
        store.Settings().CursorAngle = c.value;
        EXPECT_EQ(store.CenterX(), c.rounded);
        EXPECT_EQ(store.CenterY(), c.rounded);
        EXPECT_EQ(store.CursorAngle(), c.rounded);
    }
}

} // namespace
