#include "base/NumberText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/CurvaGrafico.h"
#include "engine/LadderCells.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// A way 0 whose cells hold more digits than their boxes show, one of each array, one of them from
// 100 up.
struct PreciseWay : LoadedWindows
{
    PreciseWay()
    {
        Via(0).R(1) = {CellResistor, 4.567f};
        Via(0).Z(1) = {CellCapacitor, 9.6612f};
        Via(0).Z(2) = {CellInductor, 0.134f};
        Via(0).Za(3) = {CellResistor, 2.345f};
        Via(0).Zb(2) = {CellCapacitor, 150.25f};
        Via(0).Z(3) = {CellCapacitor, 33.333f};
        Reload(0);
        W(0).imgOk_Click();
        undo = RecordingUndo{};
    }
};

// How a window's contents reach the project: Enter in a box, Enter in another box, an Up step in
// another box, a click on the update image.
struct TypedRoad
{
    const char* name;
    std::function<void(frmFiltro&, ValueBox* typedInto)> take;
};

const TypedRoad kTypedRoads[] = {
    {"Enter in the box", [](frmFiltro&, ValueBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
    {"Enter in another box", [](frmFiltro& w, ValueBox*) { QTest::keyClick(ControlsOf(w).txtZ[3], Qt::Key_Return); }},
    {"a step in another box", [](frmFiltro& w, ValueBox*) { QTest::keyClick(ControlsOf(w).txtZ[3], Qt::Key_Up); }},
    {"the update image", [](frmFiltro& w, ValueBox*) { QTest::mouseClick(ControlsOf(w).imgOk, Qt::LeftButton); }},
};

} // namespace

// The boxes show two decimals; a commit or a step takes every box the person did
// not edit at the value behind it, not at its rounded text, however often it runs.
TEST(FilterWindowTypedValues, ABoxNobodyEditedKeepsItsExactValueThroughEveryCommit)
{
    LocaleScope english(QLocale::c());
    PreciseWay f;
    frmFiltro& w = f.W(0);
    ASSERT_EQ(ControlsOf(w).txtZ[2]->ShownText(), QStringLiteral("0.13 mH"));
    for (const TypedRoad& road : kTypedRoads) {
        SCOPED_TRACE(road.name);
        ControlsOf(w).txtZ[1]->setText(QStringLiteral("9.7"));
        road.take(w, ControlsOf(w).txtZ[1]);
        const DatiVia& via = f.Via(0);
        EXPECT_EQ(via.Z(1), (CellaFiltro{CellCapacitor, 9.7f}));
        EXPECT_EQ(via.R(1).Valore, 4.567f);
        EXPECT_EQ(via.Z(2).Valore, 0.134f);
        EXPECT_EQ(via.Za(3).Valore, 2.345f);
        EXPECT_EQ(via.Zb(2).Valore, 150.25f);
        EXPECT_EQ(ControlsOf(w).txtZb[2]->ShownText(), QStringLiteral("150.25 µF"));
    }
    // A box the person edits takes what it shows, even when that reads as before.
    ControlsOf(w).txtZ[2]->setFocus();
    ControlsOf(w).txtZ[2]->selectAll();
    QTest::keyClicks(ControlsOf(w).txtZ[2], QStringLiteral("0.13"));
    QTest::keyClick(ControlsOf(w).txtZ[2], Qt::Key_Return);
    EXPECT_EQ(f.Via(0).Z(2).Valore, 0.13f);
}

// A text that is no number, or a number outside the box's range, or one in another cell's unit,
// never reaches the project: a text with a character no cell's number has (a sign, a letter) is
// not even pasted, and the commit or step that meets any other writes nothing of the window, the
// box keeping the text with the invalid look and the keyboard; nothing is reported. The limits
// themselves are taken.
TEST(FilterWindowTypedValues, ARefusedValueReachesNothingAndMarksItsBoxOnEveryRoad)
{
    LocaleScope english(QLocale::c());
    struct Case
    {
        SlotCells cells;
        int position;
        const char* text;
        bool accepted;
        bool pasted = true;
        const char* selected = nullptr; // what the refusal selects, where not the whole text
    };
    using S = SlotCells;
    // Just past the end of the range, and the end itself, as digits and in the exponent form.
    const char* const pastTheEnd = "1000000100000000000000000000000";
    const char* const theEnd = "1000000000000000000000000000000";
    const Case cases[] = {
        {S::Z, 1, "1e308", false},
        {S::Z, 1, "-1e308", false, false},
        {S::R, 1, "99999999999", true},
        {S::Z, 2, "NAN", false, false},
        {S::Za, 3, "INF", false, false},
        {S::R, 1, "-5", false, false},
        {S::Z, 1, "abc", false, false},
        {S::Z, 1, "3,074.16", false},
        {S::Z, 2, "1.0000001E+30", false},
        {S::Z, 1, pastTheEnd, false},
        {S::R, 1, "1.0000001E+30 Ω", false, true, "1.0000001E+30"},
        {S::Zb, 2, "3,074.16uF", false, true, "3,074.16"},
        // Another cell's unit: no value, and nothing of the text to keep.
        {S::Z, 1, "0,5mH", false},
        {S::Z, 2, "4,7 Ω", false},
        {S::Zb, 2, pastTheEnd, false},
        {S::Za, 3, "0.005", false},
        {S::Z, 2, "1E+30", true},
        {S::Z, 1, theEnd, true},
        {S::R, 1, "1E+30 Ω", true},
        {S::Za, 3, "0", true},
        // Real parts: a capacitor the compensation view proposes, a farad, ten henries, 100 kΩ.
        {S::Z, 1, "3074.16", true},
        {S::Zb, 2, "1000000", true},
        {S::Z, 2, "10000", true},
        {S::R, 1, "100000", true},
    };
    for (const Case& c : cases) {
        for (const TypedRoad& road : kTypedRoads) {
            SCOPED_TRACE(std::string(c.text) + " by " + road.name);
            PreciseWay f;
            frmFiltro& w = f.ShownActive();
            const Progetto before = f.m.P();
            ValueBox* box = ControlsOf(w).SlotBox(c.cells, c.position);
            f.clipboard.SetText(QString::fromUtf8(c.text));
            box->setFocus();
            box->selectAll(); // the paste replaces the selection: here the whole text
            const QString shown = box->ShownText();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            if (!c.pasted) {
                EXPECT_EQ(box->ShownText(), shown);
                continue;
            }
            road.take(w, box);

            EXPECT_TRUE(f.m.reporter.errors.empty());
            EXPECT_EQ(box->Refused(), !c.accepted);
            const float stored = CellOf(f.Via(0), c.cells, c.position).Valore;
            EXPECT_TRUE(std::isfinite(stored));
            if (c.accepted) {
                EXPECT_NE(f.m.P(), before);
                const float typed = TextToNumber(QString::fromUtf8(c.text));
                if (typed != 0) {
                    EXPECT_EQ(stored, typed);
                }
                continue;
            }
            EXPECT_EQ(f.m.P(), before);
            EXPECT_EQ(f.m.state.CopiaProgetto, before);
            EXPECT_EQ(f.undo.enabled + f.undo.disabled, 0);
            EXPECT_EQ(box->ShownText(), QString::fromUtf8(c.text));
            EXPECT_EQ(QApplication::focusWidget(), box);
            // The number of a text in the cell's own unit is selected to be typed anew before the
            // unit, any other text whole.
            EXPECT_EQ(box->selectedText().toStdString(), c.selected ? c.selected : c.text);
            EXPECT_EQ(box->palette().color(QPalette::Base), QColor(204, 0, 0));

            // The person's next edit takes the mark away, and the window commits again.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("2"));
            EXPECT_FALSE(box->Refused());
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(CellOf(f.Via(0), c.cells, c.position).Valore, 2.0f);
            EXPECT_EQ(f.m.state.CopiaProgetto, f.m.P());
        }
    }
}

// Up and Down never step a value out of the range: the step goes nowhere and marks the box. At the
// end of the range half a unit is below what a single holds, so a step there keeps the end, and a
// value past it (as a file may hold) takes neither key; at the bottom, a step whose two decimals
// read 0 would commit the neutral value, and goes nowhere too.
TEST(FilterWindowTypedValues, AStepPastTheLimitGoesNowhere)
{
    LocaleScope english(QLocale::c());
    struct Case
    {
        int32_t kind;
        float value;
        const char* shown;
        Qt::Key key;
        const char* stepped; // nothing: refused
        float stored;
    };
    const Case cases[] = {
        {CellCapacitor, 1.01e30f, "1.01E+30 µF", Qt::Key_Up, nullptr, 0},
        {CellInductor, 1.01e30f, "1.01E+30 mH", Qt::Key_Down, nullptr, 0},
        {CellCapacitor, 1e30f, "1E+30 µF", Qt::Key_Up, "1E+30 µF", 1e30f},
        {CellInductor, 1e30f, "1E+30 mH", Qt::Key_Down, "1E+30 mH", 1e30f},
        {CellInductor, 0.504f, "0.50 mH", Qt::Key_Down, "0.10 mH", 0.1f},
        // From the value held, 0.505: 0.005 is below the least a cell takes, and gives the floor.
        {CellCapacitor, 0.505f, "0.51 µF", Qt::Key_Down, "0.10 µF", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PreciseWay f;
        f.Via(0).Z(1) = {c.kind, c.value};
        f.Reload(0);
        const Progetto before = f.m.P();
        ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
        ASSERT_EQ(box->ShownText(), QString::fromUtf8(c.shown));
        QTest::keyClick(box, c.key);
        if (!c.stepped) {
            EXPECT_EQ(box->ShownText(), QString::fromUtf8(c.shown));
            EXPECT_TRUE(box->Refused());
            EXPECT_EQ(f.m.P(), before);
            EXPECT_EQ(f.undo.enabled, 0);
            continue;
        }
        EXPECT_EQ(box->ShownText(), QString::fromUtf8(c.stepped));
        EXPECT_FALSE(box->Refused());
        EXPECT_EQ(f.Via(0).Z(1).Valore, c.stored);
        EXPECT_EQ(f.undo.enabled, 1);
    }
    // A typed 0.504 steps Down to 0.004, below the least a cell takes: the floor, as for 0.
    PreciseWay f;
    ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
    box->setText(QStringLiteral("0.504"));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_FALSE(box->Refused());
    EXPECT_EQ(box->ShownText().section(u' ', 0, 0), QStringLiteral("0.10"));
    // A text that is no number steps nowhere, and is marked.
    box->setText(QStringLiteral("0.5e"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_TRUE(box->Refused());
    EXPECT_EQ(box->ShownText(), QStringLiteral("0.5e"));
}

// Every value a box accepts, at either end of its range, in every slot the person can reach, and
// at the top end in every slot of the way at once, leaves the way's computation finite: no error
// box comes from a typed value.
TEST(FilterWindowTypedValues, EveryAcceptedExtremeComputesWithoutAnError)
{
    LocaleScope english(QLocale::c());
    const QString smallest = QStringLiteral("0.01");
    const QString largest = QStringLiteral("1000000000000000000000000000000");
    ASSERT_EQ(TextToNumber(largest), TypedValueLimits::kLargestCellValue);
    struct Element
    {
        SlotCells cells;
        int32_t kind;
    };
    const Element elements[] = {
        {SlotCells::Z, CellInductor}, {SlotCells::Z, CellCapacitor}, {SlotCells::R, CellResistor}};
    for (int way = 0; way < WayCount; ++way) {
        for (const Element& e : elements) {
            for (int position = 1; position <= 4; ++position) {
                for (const QString& text : {smallest, largest}) {
                    SCOPED_TRACE("way " + std::to_string(way) + ", kind " + std::to_string(e.kind) + " at "
                                 + std::to_string(position) + ": " + text.toStdString());
                    LoadedWindows f;
                    frmFiltro& w = f.W(way);
                    CellOf(f.Via(way), e.cells, position) = {e.kind, 1.0f};
                    RegolePosizione(f.m.P(), static_cast<int16_t>(way), static_cast<int16_t>(position));
                    f.Reload(way);
                    ControlsOf(w).SlotBox(e.cells, position)->setText(text);
                    w.imgOk_Click();
                    EXPECT_TRUE(f.m.reporter.errors.empty()) << f.m.reporter.routines.join(u',').toStdString();
                    EXPECT_FALSE(ControlsOf(w).SlotBox(e.cells, position)->Refused());
                }
            }
        }
        // Every resistor and every reactive slot at the end: inductors, whose impedance grows with
        // the frequency, then capacitors.
        for (const int32_t reactive : {CellInductor, CellCapacitor}) {
            SCOPED_TRACE("way " + std::to_string(way) + ", every slot of kind " + std::to_string(reactive));
            LoadedWindows f;
            frmFiltro& w = f.W(way);
            DatiVia& via = f.Via(way);
            for (int p = 1; p <= 6; ++p) {
                via.R(p) = {CellResistor, 1.0f};
                via.Z(p) = {reactive, 1.0f};
                via.Za(p) = {reactive, 1.0f};
                if (p % 2 == 0)
                    via.Zb(p) = {reactive, 1.0f};
            }
            via.R(7) = {CellResistor, 1.0f};
            f.Reload(way);
            for (ValueBox* box : w.findChildren<ValueBox*>())
                if (box->isVisibleTo(&w))
                    box->setText(largest);
            w.imgOk_Click();
            EXPECT_TRUE(f.m.reporter.errors.empty()) << f.m.reporter.routines.join(u',').toStdString();
            for (int p = 1; p <= 4; ++p)
                EXPECT_EQ(via.Z(p), (CellaFiltro{reactive, TypedValueLimits::kLargestCellValue}));
        }
    }
}

// A cell that is not a number or infinite never shows as a number it does not hold.
TEST(FilterWindowTypedValues, ANonFiniteCellIsNamedNotShownAsANumber)
{
    FilterWindowFixture f;
    f.Via(0).Z(1) = {CellCapacitor, std::numeric_limits<float>::quiet_NaN()};
    f.Via(0).Z(2) = {CellInductor, std::numeric_limits<float>::infinity()};
    f.m.state.AggiornamentoInCorso = true;
    f.windows.SetIndex(0, QStringLiteral("0"));
    EXPECT_EQ(ControlsOf(f.W(0)).txtZ[1]->ShownText(), QStringLiteral("NAN µF"));
    EXPECT_EQ(ControlsOf(f.W(0)).txtZ[2]->ShownText(), QStringLiteral("INF mH"));
}

// A way switched while one of its boxes holds a refused value: the switch writes the way's flag
// alone, so the switch shown and the way computed agree both ways, and the refused text stays in
// its box, marked, out of the project.
TEST(FilterWindowTypedValues, TheWaySwitchFollowsWhileABoxIsRefused)
{
    LocaleScope english(QLocale::c());
    PreciseWay f;
    frmFiltro& w = f.ShownActive();
    ValueBox* box = ControlsOf(w).txtZ[1];
    f.clipboard.SetText(QStringLiteral("1e308"));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(box->Refused());
    const DatiVia cells = f.Via(0);

    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        ControlsOf(w).chkWayEnabled->setChecked(on);
        EXPECT_EQ(f.Via(0).Attiva, RecordBoolean(on));
        EXPECT_EQ(f.m.response.CurveEnabled(CurvaGrafico::Level(0)), on);
        EXPECT_EQ(f.m.impedance.CurveEnabled(CurvaGrafico::ImpedanceModulus(0)), on);
        EXPECT_EQ(f.Via(0).Z(1), cells.Z(1));
        EXPECT_EQ(box->ShownText(), QStringLiteral("1e308"));
        EXPECT_TRUE(box->Refused());
        EXPECT_EQ(box->isEnabled(), on);
        EXPECT_EQ(f.m.state.CopiaProgetto, f.m.P());
        EXPECT_TRUE(f.m.reporter.errors.empty());
    }
}
