/*
 * Checks what a commit of a filter window writes and what it leaves alone. The tests put texts,
 * tags or ticks into the controls, commit through imgOk, the way switch or the polarity image, and
 * then read the project record back. Around the record they follow the effects of a commit: the
 * snapshot, the modified flag, the undo counter, the icons, the curve switches and the redraw
 * signals. Commits that must be refused are compared with the values held before them.
 */
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/LadderCellText.h"
#include "engine/CurvaGrafico.h"
#include "platform/QtPointerControl.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(FilterWindowCommit, ElementsReadBackAsZeroTakeTheNeutralValueOfTheirPosition)
{
    struct Case
    {
        const char* tag;
        int position;
        const char* typed;
        float stored;
        const char* shown;
    };
    // An empty text, a blank and a typed 0 all count as zero. At odd positions coils and resistors
    // then take 0.01 and capacitors 100; at even positions it is the other way round. So C at 3
    // gives 100 and C at 4 gives 0.01. The last two rows are not zero and keep their number, one
    // with a decimal comma and one with its unit typed.
    const Case cases[] = {
        {"L", 1, "", 0.01f, "0.01 mH"},   {"L", 2, "", 100.0f, "100.00 mH"},   {"C", 3, "0", 100.0f, "100.00 µF"},
        {"C", 4, "0", 0.01f, "0.01 µF"},  {"R", 2, "", 100.0f, "100.00 Ω"},    {"R", 1, " ", 0.01f, "0.01 Ω"},
        {"L", 3, "2,2", 2.2f, "2.20 mH"}, {"C", 6, "3.3 µF", 3.3f, "3.30 µF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + std::to_string(c.position) + " '" + c.typed + "'");
        LoadedWindows f;
        frmFiltro& w = f.W(0);
        // The parallel slot of the position carries the element (a popup command would put it there).
        ControlsOf(w).imgZa[c.position]->Tag = QString::fromLatin1(c.tag);
        ControlsOf(w).txtZa[c.position]->setText(QString::fromUtf8(c.typed));
        w.imgOk_Click();
        const CellaFiltro& cell = f.Via(0).Za(c.position);
        EXPECT_EQ(cell.Tipo, *TagKind(QString::fromLatin1(c.tag)));
        EXPECT_FLOAT_EQ(cell.Valore, c.stored);
        // The box is rewritten from the stored value with two decimals and the unit, so \"2,2\"
        // comes back as \"2.20 mH\".
        EXPECT_EQ(ControlsOf(w).txtZa[c.position]->ShownText(), QString::fromUtf8(c.shown));
    }
}

TEST(FilterWindowCommit, ResistorsStoreZeroAsZeroAndShortedOnesKeepTheirKind)
{
    LoadedWindows f;
    frmFiltro& w = f.W(1);
    // The shorted cell is set before the reload, so the window shows it as such when the commit
    // reads its controls.
    f.Via(1).R(3) = {CellShort, 0};
    f.Reload(1);
    // The 5 goes into the record after the reload, and the tag and text are set by hand. A stored
    // 0 can then only come from the commit, and no neutral 0.01 replaces it as it would for a
    // resistor at position 1 of the Za slots.
    f.Via(1).R(1) = {CellResistor, 5};
    ControlsOf(w).imgR[1]->Tag = QStringLiteral("R");
    ControlsOf(w).txtR[1]->setText(QStringLiteral("0"));
    w.imgOk_Click();
    EXPECT_EQ(f.Via(1).R(1), (CellaFiltro{CellResistor, 0}));
    EXPECT_EQ(f.Via(1).R(3), (CellaFiltro{CellShort, 0}));
    EXPECT_EQ(ControlsOf(w).txtR[3]->ShownText(), QStringLiteral("0.00 Ω"));
    // The window is never shown in this test, so isVisible would be false for any box. isVisibleTo
    // asks whether the box would appear if the window did.
    EXPECT_FALSE(ControlsOf(w).txtR[3]->isVisibleTo(&w));
}

TEST(FilterWindowCommit, LeavesTheRecordAsShownTheSnapshotEqualAndEveryIconByItsOwnSwitch)
{
    LoadedWindows f;
    ControlsOf(f.W(1)).chkWayEnabled->setChecked(false); // commits way 1
    // Unticking way 1 was a commit of its own. The counter goes back to zero so that the 1
    // expected below belongs to way 0 alone.
    f.undo.disabled = 0;
    frmFiltro& w = f.W(0);
    ControlsOf(w).txtZ[1]->setText(QStringLiteral("3.3"));
    // Cleared after the text is typed, so the flag found set at the end was set by the commit.
    f.m.state.ProgettoModificato = false;
    w.imgOk_Click();

    EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 3.3f);
    // The snapshot is brought level with the record, new value included, so the committed project
    // holds no difference from its copy.
    EXPECT_EQ(f.m.state.CopiaProgetto, f.m.P());
    EXPECT_TRUE(f.m.state.ProgettoModificato);
    EXPECT_EQ(f.undo.disabled, 1);
    const FilterPictures& pictures = f.windows.Pictures();
    EXPECT_EQ(ControlsOf(f.W(0)).imgOk->picture().cacheKey(), pictures.imgUpdateBlue().cacheKey());
    // Way 0 was committed, yet the icon of way 1 stays grey because its switch is off, while way 2
    // with its switch on shows blue like way 0.
    EXPECT_EQ(ControlsOf(f.W(1)).imgOk->picture().cacheKey(), pictures.imgUpdateGreyed().cacheKey());
    EXPECT_EQ(ControlsOf(f.W(2)).imgOk->picture().cacheKey(), pictures.imgUpdateBlue().cacheKey());
}

TEST(FilterWindowCommit, UntickingAWayStoresItAndSwitchesOffItsLevelAndImpedanceCurves)
{
    LoadedWindows f;
    for (int way = 0; way < WayCount; ++way) {
        // A check box signals only a change of its state, so this commits because the way was
        // ticked. Ticking it again below restores that for both curve stores before the next way
        // is tried.
        ControlsOf(f.W(way)).chkWayEnabled->setChecked(false);
        EXPECT_EQ(f.Via(way).Attiva, RecordFalse);
        EXPECT_FALSE(f.m.response.CurveEnabled(CurvaGrafico::Level(way)));
        EXPECT_FALSE(f.m.impedance.CurveEnabled(CurvaGrafico::ImpedanceModulus(way)));
        ControlsOf(f.W(way)).chkWayEnabled->setChecked(true);
        EXPECT_TRUE(f.m.response.CurveEnabled(CurvaGrafico::Level(way)));
        EXPECT_TRUE(f.m.impedance.CurveEnabled(CurvaGrafico::ImpedanceModulus(way)));
    }
}

TEST(FilterWindowCommit, TellsTheGraphsTheirCurvesChangedExceptDuringAGlobalRecomputation)
{
    for (const bool global : {false, true}) {
        LoadedWindows f;
        // The spies are attached after the fixture has loaded, so redraw requests made while
        // loading are not counted.
        QSignalSpy response(&f.m.response, &BodeCurveStore::RedrawRequested);
        QSignalSpy impedance(&f.m.impedance, &BodeCurveStore::RedrawRequested);
        QSignalSpy fine(&f.m.fine, &BodeCurveStore::RedrawRequested);
        f.m.state.RicalcoloGlobale = global;
        const int turns = f.m.turns;
        f.W(2).imgOk_Click();
        // The exact number of requests is left open: at least one without a global recomputation,
        // none during it. The same holds for the three stores.
        EXPECT_EQ(response.count() > 0, !global);
        EXPECT_EQ(impedance.count() > 0, !global);
        EXPECT_EQ(fine.count() > 0, !global);
        EXPECT_GE(f.m.turns, turns + 1); // the turn after the graphs were told, in either case
    }
}

TEST(FilterWindowCommit, IsDroppedWhileTheHourglassShowsOrWithoutAWay)
{
    LoadedWindows f;
    QtPointerControl pointer;
    // Ties the pointer to the busy flag of the program state, so that SetWait and SetDefault below
    // change what the window sees.
    pointer.ReportBusyIn(f.m.state.BusyPointer);
    ControlsOf(f.W(0)).txtZ[1]->setText(QStringLiteral("9"));
    ControlsOf(f.W(0)).imgOk->setPicture(f.windows.Pictures().imgUpdateRed());
    const Progetto before = f.m.P();

    pointer.SetWait();
    f.W(0).imgOk_Click();
    // The hourglass is taken away before the next part, so that the second commit is dropped for
    // want of a way and not because the program is busy.
    pointer.SetDefault();
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(ControlsOf(f.W(0)).imgOk->picture().cacheKey(), f.windows.Pictures().imgUpdateRed().cacheKey());
    EXPECT_EQ(f.undo.disabled, 0);

    f.windows.SetIndex(0, QString());
    f.W(0).imgOk_Click();
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(f.undo.disabled, 0);
    // The count covers both attempts. One call in all means that the commit during the hourglass
    // did not even bring the window forward.
    EXPECT_EQ(f.order.calls, 1); // it still came forward
}

TEST(FilterWindowCommit, APolarityClickTurnsTheSignAndCommits)
{
    LoadedWindows f;
    frmFiltro& w = f.W(1);
    w.show();
    QTest::mouseClick(ControlsOf(w).imgPolarità, Qt::LeftButton);
    // The sign is held in three places that must agree: the image's tag, its picture and the
    // driver record of the same way.
    EXPECT_EQ(ControlsOf(w).imgPolarità->Tag, QStringLiteral("-"));
    EXPECT_EQ(ControlsOf(w).imgPolarità->picture().cacheKey(), f.windows.Pictures().imgMinus().cacheKey());
    EXPECT_EQ(f.m.P().Altoparlante(1).Polarita, QStringLiteral("-"));
    EXPECT_EQ(f.m.state.CopiaProgetto, f.m.P());
    QTest::mouseClick(ControlsOf(w).imgPolarità, Qt::LeftButton);
    EXPECT_EQ(f.m.P().Altoparlante(1).Polarita, QStringLiteral("+"));
    // Two clicks make two commits, although the sign ends where it began.
    EXPECT_EQ(f.undo.disabled, 2);
}

// A negative number is refused at its box: a paste of one is not taken, and one the box holds
// all the same is refused by the commit, which writes nothing, the box keeping the number with the
// invalid look until the person edits it.
TEST(FilterWindowCommit, ANegativeNumberIsRefusedAtItsBox)
{
    LoadedWindows f;
    frmFiltro& w = f.W(0);
    w.show();
    // A ladder cell and a resistor are given different values, 1.5 and 4.7, so the checks at the
    // end also show that neither was written into the other.
    f.Via(0).Z(1) = {CellInductor, 1.5f};
    f.Via(0).R(1) = {CellResistor, 4.7f};
    f.Reload(0);
    f.clipboard.SetText(QStringLiteral("-5"));
    for (ValueBox* box : {ControlsOf(w).txtZ[1], ControlsOf(w).txtR[1]}) {
        const QString shown = box->ShownText();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->ShownText(), shown);
        // setText puts the number in without going through the paste that was just refused, which
        // is how the box comes to hold a value the commit has to turn down.
        box->setText(QStringLiteral("-5"));
    }
    QTest::mouseClick(ControlsOf(w).imgOk, Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 1.5f);
    EXPECT_FLOAT_EQ(f.Via(0).R(1).Valore, 4.7f);
    // The refusal does not put the old number back: the text stays as typed and the box reports
    // itself refused, while the record keeps 1.5 and 4.7.
    for (ValueBox* box : {ControlsOf(w).txtZ[1], ControlsOf(w).txtR[1]}) {
        EXPECT_EQ(box->ShownText(), QStringLiteral("-5"));
        EXPECT_TRUE(box->Refused());
    }
}
