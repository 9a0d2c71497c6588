#include "editors/crossover/FilterWindowFixture.h"
#include "engine/CurvaGrafico.h"
#include "engine/ProjectOperations.h"
#include "support/LocaleScope.h"
#include "support/UndoSnapshotPeer.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

int BorderedBoxes(frmFiltro& w)
{
    int count = 0;
    for (const auto* boxes : {&ControlsOf(w).txtR, &ControlsOf(w).txtZ, &ControlsOf(w).txtZa, &ControlsOf(w).txtZb})
        for (ValueBox* box : *boxes)
            count += box && box->BorderStyle() != 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(ValueBox, UpAndDownStepTheValueAndRecomputeTheWayWithoutASnapshot)
{
    LocaleScope english(QLocale::c());
    struct Case
    {
        SlotCells cells;
        int position;
        int32_t kind;
        float value;
        Qt::Key key;
        const char* shown;
        float stored;
    };
    const Case cases[] = {
        {SlotCells::Z, 1, CellInductor, 0.40f, Qt::Key_Down, "0.10 mH", 0.1f},
        {SlotCells::Z, 2, CellCapacitor, 0.55f, Qt::Key_Down, "0.05 µF", 0.05f},
        {SlotCells::Z, 3, CellCapacitor, 120.0f, Qt::Key_Up, "120.50 µF", 120.5f},
        {SlotCells::R, 1, CellResistor, 8.20f, Qt::Key_Up, "8.70 Ω", 8.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        LoadedWindows f;
        CellOf(f.Via(0), c.cells, c.position) = {c.kind, c.value};
        f.Reload(0);
        SetUndoSnapshot(f.m.state, f.m.P());
        f.m.state.ProgettoModificato = false;
        const QPixmap icon = ControlsOf(f.W(0)).imgOk->picture();
        QSignalSpy redraws(&f.m.response, &BodeCurveStore::RedrawRequested);
        QSignalSpy cleared(&f.m.response, &BodeCurveStore::HistoryCleared);
        const Progetto snapshot = f.m.state.CopiaProgetto;

        QTest::keyClick(ControlsOf(f.W(0)).SlotBox(c.cells, c.position), c.key);
        EXPECT_EQ(ControlsOf(f.W(0)).SlotBox(c.cells, c.position)->ShownText(), QString::fromUtf8(c.shown));
        EXPECT_FLOAT_EQ(CellOf(f.Via(0), c.cells, c.position).Valore, c.stored);
        EXPECT_EQ(f.undo.enabled, 1);
        EXPECT_EQ(f.undo.disabled, 0);
        EXPECT_TRUE(f.m.state.ProgettoModificato);
        EXPECT_GT(redraws.count(), 0);
        EXPECT_EQ(cleared.count(), 0);
        EXPECT_EQ(f.m.state.CopiaProgetto, snapshot);
        EXPECT_EQ(ControlsOf(f.W(0)).imgOk->picture().cacheKey(), icon.cacheKey());
    }
}

TEST(ValueBox, AStepInAnEmptyBoxChangesAndRecomputesNothing)
{
    LoadedWindows f;
    QLineEdit* box = ControlsOf(f.W(0)).txtZ[1];
    box->clear();
    f.m.state.ProgettoModificato = false;
    const Progetto before = f.m.P();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(box, key);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(f.m.P(), before);
    EXPECT_FALSE(f.m.state.ProgettoModificato);
    EXPECT_EQ(f.undo.enabled, 0);
}

// A second separator is taken as typed and stands for no value (the commit refuses it): never
// the number its first separator alone would give.
TEST(ValueBox, AdmitsDigitsBackspaceAndSeparatorsAndSwallowsEveryOtherCharacter)
{
    LocaleScope english(QLocale::c());
    LoadedWindows f;
    ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
    f.clipboard.SetText(QStringLiteral("kept"));
    box->setText(QStringLiteral("3.3"));
    QTest::keyClicks(box, QStringLiteral("vx-a7"));
    EXPECT_EQ(box->ShownText(), QStringLiteral("3.37"));
    QTest::keyClicks(box, QStringLiteral("."));
    EXPECT_EQ(box->ShownText(), QStringLiteral("3.37."));
    EXPECT_EQ(box->Value(), std::nullopt);
    QTest::keyClick(box, Qt::Key_Backspace);
    // A sign, after digits or alone, is no cell's: "abc-" leaves nothing.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("abc-"));
    EXPECT_EQ(box->ShownText(), QString());
    box->setText(QStringLiteral("3.37"));
    box->setCursorPosition(4);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_EQ(box->ShownText(), QStringLiteral("3.5"));
    // The line edit's own undo does nothing either; Ctrl+A selects the whole text, and typing
    // replaces it.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->ShownText(), QStringLiteral("3.5"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("3.5"));
    QTest::keyClicks(box, QStringLiteral("0.64"));
    EXPECT_EQ(box->ShownText(), QStringLiteral("0.64"));
    EXPECT_EQ(f.clipboard.Text(), QStringLiteral("kept"));
}

TEST(ValueBox, EnterCommitsEveryBoxOfTheWindowExceptWhileTheHourglassShows)
{
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "free");
        LoadedWindows f;
        frmFiltro& w = f.W(0);
        f.Via(0).R(1) = {CellResistor, 1.0f};
        f.Reload(0);
        const Progetto before = f.m.P();
        ControlsOf(w).txtZ[1]->setText(QStringLiteral("2.5"));
        ControlsOf(w).txtR[1]->setText(QStringLiteral("6"));
        f.m.state.BusyPointer = busy;
        QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_Return);
        if (busy) {
            EXPECT_EQ(f.m.P(), before);
            EXPECT_EQ(f.undo.disabled, 0);
            continue;
        }
        EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 2.5f);
        EXPECT_FLOAT_EQ(f.Via(0).R(1).Valore, 6.0f);
        EXPECT_EQ(f.m.state.CopiaProgetto, f.m.P());
        EXPECT_EQ(f.undo.disabled, 1);
    }
}

// The end of a box with a unit is the end of its number: End then a digit joins the number, and
// Shift+End selects up to it.
TEST(ValueBox, EndGoesToTheEndOfTheNumberBeforeTheUnit)
{
    LocaleScope english(QLocale::c());
    LoadedWindows f;
    f.Via(0).Z(1) = {CellInductor, 0.22f};
    f.Reload(0);
    ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
    ASSERT_EQ(box->ShownText(), QStringLiteral("0.22 mH"));
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("0.22"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->ShownText(), QStringLiteral("0.227 mH"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 0.227f);
    EXPECT_FALSE(box->Refused());
}

TEST(ValueBox, ClipboardKeysExchangeThePlainNumberInTheUsersFormat)
{
    LocaleScope italian{QLocale(QLocale::Italian, QLocale::Italy)};
    LoadedWindows f;
    frmFiltro& w = f.W(0);
    f.Via(0).Z(1) = {CellInductor, 4.7f};
    f.Via(0).Z(3) = {CellInductor, 1.0f};
    f.Reload(0);
    ASSERT_EQ(ControlsOf(w).txtZ[1]->ShownText(), QStringLiteral("4,70 mH"));

    QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.clipboard.Text(), QStringLiteral("4,7"));
    EXPECT_EQ(ControlsOf(w).txtZ[1]->ShownText(), QStringLiteral("4,70 mH"));
    // A paste takes the place of the whole text, the unit included, wherever the caret is.
    ControlsOf(w).txtZ[3]->setCursorPosition(1);
    QTest::keyClick(ControlsOf(w).txtZ[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ControlsOf(w).txtZ[3]->ShownText(), QStringLiteral("4,7"));
    QTest::keyClick(ControlsOf(w).txtZ[3], Qt::Key_Return);
    EXPECT_FLOAT_EQ(f.Via(0).Z(3).Valore, 4.7f);
    EXPECT_EQ(ControlsOf(w).txtZ[3]->ShownText(), QStringLiteral("4,70 mH"));

    QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ControlsOf(w).txtZ[1]->ShownText(), QString());
    EXPECT_EQ(f.clipboard.Text(), QStringLiteral("4,7"));
    QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.clipboard.Text(), QStringLiteral("0"));
    QGuiApplication::clipboard()->clear();
    ControlsOf(w).txtZ[3]->selectAll();
    QTest::keyClick(ControlsOf(w).txtZ[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ControlsOf(w).txtZ[3]->ShownText(), QString());
}

// Esc puts the project as last confirmed back, commits it again and clears the graphs' traces, in
// this order, so that neither the stepped values nor their traces survive; a change another window
// confirmed after the window's last commit (it takes the snapshot too) stays.
TEST(ValueBox, EscRestoresTheSnapshotThenCommitsThenClearsTheHistory)
{
    LoadedWindows f;
    frmFiltro& w = f.W(0);
    f.Via(0).Z(1) = {CellInductor, 1.0f};
    f.Reload(0);
    w.imgOk_Click();
    f.m.P().Altoparlante(2).Parametro(ParQts) = Variant::Single(0.45f);
    TakeUndoSnapshot(f.m.engine);
    const Progetto committed = f.m.P();
    QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_Up);
    ASSERT_FLOAT_EQ(f.Via(0).Z(1).Valore, 1.5f);

    std::vector<std::string> steps;
    f.refresh.onRefresh = [&](bool recompute, bool clearHistory) {
        steps.push_back(recompute && clearHistory ? "restore" : "other refresh");
        f.ReloadAll(); // what the results window's refresh does to the filter windows
    };
    f.undo.onDisabled = [&] { steps.push_back("commit"); };
    QObject::connect(&f.m.response, &BodeCurveStore::HistoryCleared, [&] { steps.push_back("clear"); });
    QTest::keyClick(ControlsOf(w).txtZ[1], Qt::Key_Escape);

    EXPECT_EQ(steps, (std::vector<std::string>{"restore", "commit", "clear"}));
    EXPECT_EQ(f.m.P(), committed);
    EXPECT_EQ(f.m.state.CopiaProgetto, committed);
    EXPECT_EQ(ControlsOf(w).txtZ[1]->ShownText(), QStringLiteral("1.00 mH"));
}

TEST(ValueBox, AClickTurnsTheUpdateIconRedButTabbingInAndTypingDoesNot)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    const FilterPictures& pictures = f.windows.Pictures();
    ASSERT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), pictures.imgUpdateBlue().cacheKey());

    ControlsOf(w).txtZ[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ControlsOf(w).txtZ[2], QStringLiteral("12"));
    EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), pictures.imgUpdateBlue().cacheKey());

    QTest::mouseClick(ControlsOf(w).txtZ[1], Qt::LeftButton);
    EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), pictures.imgUpdateRed().cacheKey());
    EXPECT_EQ(f.order.calls, 1);
    EXPECT_EQ(f.undo.disabled, 0);
}

TEST(ValueBox, TheFocusSelectsTheNumberAndBordersTheBoxOnAWhiteGround)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    QLineEdit* box = ControlsOf(w).txtZ[1];
    box->setFocus(Qt::TabFocusReason);
    const QString number = box->text().section(u' ', 0, 0);
    EXPECT_EQ(box->selectedText(), number);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(ControlsOf(w).txtZ[1]->BorderStyle(), 1);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
    ControlsOf(w).chkWayEnabled->setFocus();
    EXPECT_EQ(ControlsOf(w).txtZ[1]->BorderStyle(), 0);
    EXPECT_EQ(box->palette().color(QPalette::Base), ControlsOf(w).picCell->palette().color(QPalette::Window));

    // A click into the box selects the number just the same, wherever it lands.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), number);
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST(ValueBox, HoverBordersOnlyTheBoxUnderTheMouseAndNoneWhileABoxHasTheFocus)
{
    LoadedWindows f;
    for (int p : {1, 2, 3})
        f.Via(0).Z(p) = {CellInductor, 1.0f};
    f.Reload(0);
    frmFiltro& w = f.ShownActive();
    ControlsOf(w).chkWayEnabled->setFocus();
    Hover(ControlsOf(w).txtZ[1]);
    Hover(ControlsOf(w).txtZ[2]);
    EXPECT_EQ(BorderedBoxes(w), 1);
    EXPECT_EQ(ControlsOf(w).txtZ[2]->BorderStyle(), 1);
    Hover(ControlsOf(w).picCell);
    EXPECT_EQ(BorderedBoxes(w), 0);

    Hover(ControlsOf(w).txtZ[2]);
    ControlsOf(w).txtZ[3]->setFocus();
    ASSERT_TRUE(ControlsOf(w).txtZ[3]->hasFocus());
    Hover(ControlsOf(w).txtZ[1]);
    Hover(ControlsOf(w).picCell);
    EXPECT_EQ(ControlsOf(w).txtZ[1]->BorderStyle(), 0);
    EXPECT_EQ(ControlsOf(w).txtZ[2]->BorderStyle(), 1);
    EXPECT_EQ(ControlsOf(w).txtZ[3]->BorderStyle(), 1);
}

// In either locale, a value typed with the point, the comma or the keypad's key, stepped, copied
// and pasted, is stored as the value the user meant; a text that is no whole number is refused at
// the commit and marks its box, and the project keeps its value.
TEST(ValueBox, TypedSteppedAndPastedValuesAreStoredAsMeantInEitherLocale)
{
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Italian, QLocale::Italy)}) {
        const LocaleScope scope(locale);
        struct Row
        {
            const char* typed; // typed key by key, or pasted when `pasted`
            bool pasted;
            std::optional<float> stored; // nothing: refused
        };
        const Row rows[] = {
            {"3074.16", false, 3074.16f},
            {"3074,16", false, 3074.16f},
            {"3,074.16", false, std::nullopt},
            {"3.074,16", false, std::nullopt},
            {"3,074.16", true, std::nullopt},
            {"77axy", false, 77.0f},
            // A refused letter takes the rest of its word with it: never the "c" of "cm" left.
            {"77abc", false, 77.0f},
            // The cell's own unit in any letter case; another unit typed whole, and refused.
            {"4,7UF", false, 4.7f},
            {"4,7OHM", false, std::nullopt},
            // A letter with no number before it never enters: no "u" left to read as 0.
            {"Fu4,7", false, 4.7f},
            {"1E+30", false, 1e30f},
            {"0.5e", false, std::nullopt},
            {"1.0000001e30", false, std::nullopt},
            // The user's thousands separator before three digits: a thousand times the value the
            // decimal point would give, to a person used to it.
            {locale.language() == QLocale::English ? "1,500" : "12.500", false, std::nullopt},
            {"12.500", false, locale.language() == QLocale::English ? std::optional(12.5f) : std::nullopt},
            {"1,500", false, locale.language() == QLocale::English ? std::nullopt : std::optional(1.5f)},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(locale.name().toStdString() + ": " + row.typed + (row.pasted ? " pasted" : " typed"));
            LoadedWindows f;
            frmFiltro& w = f.W(0);
            f.Via(0).Z(1) = {CellCapacitor, 4.7f};
            f.Reload(0);
            ValueBox* box = ControlsOf(w).txtZ[1];
            box->clear();
            if (row.pasted) {
                f.clipboard.SetText(QString::fromLatin1(row.typed));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else {
                for (const char c : std::string(row.typed))
                    QTest::keyClick(box, c);
            }
            QTest::keyClick(box, Qt::Key_Return);
            if (row.stored) {
                EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, *row.stored);
                EXPECT_FALSE(box->Refused());
            } else {
                EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 4.7f);
                EXPECT_TRUE(box->Refused());
            }
        }
        // The keypad's decimal key, whichever character its map gives.
        for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
            LoadedWindows f;
            f.Via(0).Z(1) = {CellCapacitor, 4.7f};
            f.Reload(0);
            ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
            box->clear();
            QTest::keyClicks(box, QStringLiteral("47"));
            QTest::keyClick(box, key, Qt::KeypadModifier);
            QTest::keyClicks(box, QStringLiteral("5"));
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, 47.5f) << locale.name().toStdString();
        }
        // A step and a copy start from the value the box holds, not from its shortened text.
        for (const float value : {0.01f, 3074.16f, 123456789.0f, 9.99e29f}) {
            SCOPED_TRACE(value);
            LoadedWindows f;
            f.Via(0).Z(1) = {CellCapacitor, value};
            f.Via(0).Z(3) = {CellCapacitor, 1.0f};
            f.Reload(0);
            ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
            QTest::keyClick(box, Qt::Key_Up);
            EXPECT_FLOAT_EQ(f.Via(0).Z(1).Valore, static_cast<float>(static_cast<double>(value) + 0.5));
            EXPECT_GE(f.Via(0).Z(1).Valore, value) << "Up never lowers the value";
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            ControlsOf(f.W(0)).txtZ[3]->SelectNumber();
            QTest::keyClick(ControlsOf(f.W(0)).txtZ[3], Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(ControlsOf(f.W(0)).txtZ[3], Qt::Key_Return);
            EXPECT_EQ(f.Via(0).Z(3).Valore, f.Via(0).Z(1).Valore) << f.clipboard.Text().toStdString();
        }
    }
}
