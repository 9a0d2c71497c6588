/*
 * Exercises the ways of entering and changing values in the editor: typed keys, the Up and Down
 * keys, the wheel, the plus and minus pictures, focus, Tab and clicks, and also the saved window
 * placement. Stepping takes its size from the current value, and the wheel acts on a parameter
 * field only while ParametroCorrente names it, which focusing a field sets. Tests that depend on
 * keyboard focus first open the editor as the active window; others call the handlers directly.
 * Where a decimal sign matters, the locale is fixed before the editor is built.
 */
#include "editors/drivers/LoudspeakerEditorFixture.h"
#include "editors/drivers/LoudspeakerInputAids.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The step grows with the magnitude of the starting value: 0.01 at 0.9, 0.1 at 9.9, 1 at 10 and
// still at 199, 10 from 200, 100 at 1000. It is taken before stepping, so 200 goes down to 190
// although 199 goes up by only 1. Negative values use their magnitude: -5 goes to -5.1.
TEST(LoudspeakerInputAids, StepSizeFollowsTheValueBeforeTheStep)
{
    const struct
    {
        float value;
        int direction;
        float result;
    } cases[] = {
        {9.9f, 1, 10.0f}, {10.0f, 1, 11.0f}, {200, -1, 190},  {199, 1, 200},  {1.0f, -1, 0.9f},
        {0.9f, 1, 0.91f}, {0, -1, -0.01f},   {1000, 1, 1100}, {999, 1, 1009}, {-5, -1, -5.1f},
    };
    // The fallback lies far from the expected results, so a missing result fails the comparison.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SteppedValue(c.value, c.direction).value_or(-1e9f), c.result) << c.value;
    // A direction other than +1 or -1 gives no value at all, not an unchanged one.
    EXPECT_EQ(SteppedValue(5, 0), std::nullopt);
    EXPECT_EQ(SteppedValue(5, 2), std::nullopt);
}

// A number's field takes digits and separators and no other character; a second separator is
// taken as typed and makes the text no number, never the number before it.
TEST(LoudspeakerInputAids, NumericFieldsTakeDigitsAndSeparatorsOnly)
{
    LocaleScope italian{QLocale(QLocale::Italian)};
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    e.show();
    QLineEdit* fs = e.Field(ParFs);
    fs->setFocus();
    fs->clear();
    // The letter, the minus and the space are dropped and the rest is kept in order, leaving 12,3
    // with the Italian decimal comma.
    QTest::keyClicks(fs, "1a-2 ,3");
    EXPECT_EQ(fs->text(), "12,3");
    QTest::keyClicks(fs, ".4");
    EXPECT_EQ(fs->text(), "12,3.4");
    EXPECT_EQ(qobject_cast<NumberBox*>(fs)->Value(), std::nullopt);
    // Editing keys must get past the character filter, or a field could not be emptied.
    fs->selectAll();
    QTest::keyClick(fs, Qt::Key_Backspace);
    EXPECT_EQ(fs->text(), "");
    EXPECT_EQ(e.ParametroCorrente, ParFs);

    QLineEdit* name = e.Field(ParNome);
    name->clear();
    // The name is free text, so the filter must not apply to it.
    QTest::keyClicks(name, "A-1 b,");
    EXPECT_EQ(name->text(), "A-1 b,");
    ControlsOf(e).txtAngoloFuoriAsse->clear();
    // Only the leading minus is kept; the x and the second minus are dropped.
    QTest::keyClicks(ControlsOf(e).txtAngoloFuoriAsse, "-4x5-,5");
    EXPECT_EQ(ControlsOf(e).txtAngoloFuoriAsse->ShownText(), "-45,5"); // an angle takes its sign in front
}

TEST(LoudspeakerInputAids, AMarkedFieldStepsUpButNotDown)
{
    LocaleScope c(QLocale::c());
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    e.show();
    QLineEdit* qms = e.Field(ParQms);
    // A Qms of 0.3 is below the driver's Qts of 0.4, so the check marks it. The steps below change
    // the text, so this runs again before each further one.
    const auto markedQms = [&] {
        t.Set(ParQms, "0.3");
        e.VerificaECalcola();
        EXPECT_TRUE(frmLoudspeaker::Marked(qms));
        e.ParametroCorrente = ParQms; // the field last focused
    };
    markedQms();
    QTest::keyClick(qms, Qt::Key_Down);
    // The second argument is the wheel's direction, -1 for down. Both the Down key and the wheel
    // leave the marked text alone.
    e.MouseScroll(0, -1, 0, 0, qms);
    EXPECT_EQ(qms->text(), "0.3");

    // Below 1 the step is 0.01, so 0.3 becomes 0.31 by key, wheel and plus picture alike.
    QTest::keyClick(qms, Qt::Key_Up);
    EXPECT_EQ(qms->text(), "0.31");
    markedQms();
    e.MouseScroll(0, 1, 0, 0, qms);
    EXPECT_EQ(qms->text(), "0.31");
    markedQms();
    emit ControlsOf(e).imgPlus.at(ParQms)->clicked();
    EXPECT_EQ(qms->text(), "0.31");
    markedQms();
    // The minus picture does step a marked field down, unlike the Down key and the wheel.
    emit ControlsOf(e).imgMinus.at(ParQms)->clicked();
    EXPECT_EQ(qms->text(), "0.29");
}

TEST(LoudspeakerInputAids, TheWheelStepsTheCurrentFieldAndAlwaysTheAngle)
{
    LocaleScope c(QLocale::c());
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    t.Set(ParFs, "35");
    t.Set(ParD, "250");
    e.ParametroCorrente = ParFs;
    // The wheel turns over D while Fs is current, so neither field may move; the next turn, over
    // Fs itself, steps it from 35 to 36.
    e.MouseScroll(0, 1, 0, 0, e.Field(ParD));
    EXPECT_EQ(t.Text(ParD), "250") << "not the current field";
    e.MouseScroll(0, 1, 0, 0, e.Field(ParFs));
    EXPECT_EQ(t.Text(ParFs), "36.00");
    // The name is current here and still does not step, since it holds no number.
    e.ParametroCorrente = ParNome;
    e.MouseScroll(0, 1, 0, 0, e.Field(ParNome));
    EXPECT_EQ(t.Text(ParNome), "Driver 2");

    ControlsOf(e).txtAngoloFuoriAsse->setText("90");
    QStringList shown;
    // Connected after the text is set, so the list holds only what the wheel causes.
    QObject::connect(ControlsOf(e).txtAngoloFuoriAsse, &QLineEdit::textChanged, [&](const QString& s) { shown << s; });
    e.MouseScroll(0, 1, 0, 0, ControlsOf(e).txtAngoloFuoriAsse);
    // The step is written first and the limit applied after it, so the box changes twice: to 91.00
    // and then back to 90. The angle steps although the name is still the current parameter.
    EXPECT_EQ(shown, (QStringList{"91.00", "90"}));
    e.MouseScroll(0, -1, 0, 0, ControlsOf(e).txtAngoloFuoriAsse);
    EXPECT_EQ(ControlsOf(e).txtAngoloFuoriAsse->ShownText(), "89.00");
}

TEST(LoudspeakerInputAids, FocusShowsTheParametersHelpAndThePicturesPressOnce)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = t.Open(2);
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, kPatienceMs));
    e.Field(ParRe)->setFocus();
    QApplication::processEvents();
    // No text is set for this language entry, so its key LS222 stands in the help box, followed by
    // the unit.
    EXPECT_TRUE(ControlsOf(e).rtbDescrizione->toPlainText().startsWith("LS222 (ohm)"));
    EXPECT_EQ(e.ParametroCorrente, ParRe);
    EXPECT_EQ(e.Field(ParRe)->selectedText(), e.Field(ParRe)->text());

    ImageControl* plus = ControlsOf(e).imgPlus.at(ParSpl);
    // A press moves the picture one pixel right and down, and the release must bring it back
    // exactly here.
    const QPoint at = plus->pos();
    QTest::mousePress(plus, Qt::LeftButton);
    EXPECT_EQ(plus->pos(), at + QPoint(1, 1));
    QTest::mousePress(plus, Qt::LeftButton);
    EXPECT_EQ(plus->pos(), at + QPoint(1, 1)) << "a second press is not applied twice";
    QTest::mouseRelease(plus, Qt::LeftButton);
    EXPECT_EQ(plus->pos(), at);
    // Pressing the picture has also switched the help from Re to the picture's own parameter.
    EXPECT_TRUE(ControlsOf(e).rtbDescrizione->toPlainText().startsWith("LS231 (dB SPL)"));
}

TEST(LoudspeakerInputAids, SavedPlacementOpensNormalAndAtLeastTheDefaultWidth)
{
    LoudspeakerEditorFixture t;
    // Placement widths count 15 units to a pixel. 9000 would be 600 pixels, less than the default
    // 800, so opening raises it to 12000 and writes that back into the placement.
    t.placement = {100, 200, 9000, 0, 1};
    frmLoudspeaker& e = t.Open(1);
    EXPECT_EQ(e.width(), 800);
    EXPECT_EQ(t.placement.Width, 12000);
    e.show();
    EXPECT_FALSE(e.isMinimized());
    e.cmdCancel_Click();
    EXPECT_EQ(t.placement.Width, 12000);
    // The saved state 1 is not kept: the window opens unminimised and closing stores 0.
    EXPECT_EQ(t.placement.WindowState, 0);
    EXPECT_TRUE(t.State().DialogCancelled);
    EXPECT_FALSE(t.State().DialogoModaleAperto);

    // A width above the default is used as saved: 15000 / 15 = 1000 pixels.
    t.placement.Width = 15000;
    EXPECT_EQ(t.Open(1).width(), 1000);
}

// The editor shown and active, so that its fields take the focus.
frmLoudspeaker& OpenActive(LoudspeakerEditorFixture& t, int way)
{
    frmLoudspeaker& e = t.Open(way);
    e.show();
    e.activateWindow();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&e, kPatienceMs));
    return e;
}

TEST(LoudspeakerInputAids, TabWalksTheFieldsInTheirOrderSelectingEachOne)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = OpenActive(t, 2);
    const std::vector<QWidget*> order{e.Field(ParNome),
                                      ControlsOf(e).cmbTipo,
                                      e.Field(ParD),
                                      e.Field(ParRe),
                                      e.Field(ParFs),
                                      e.Field(ParQts),
                                      e.Field(ParQms),
                                      e.Field(ParSpl),
                                      e.Field(ParFa),
                                      e.Field(ParQa),
                                      e.Field(ParPendenza),
                                      e.Field(ParLe),
                                      ControlsOf(e).rtbDescrizione,
                                      ControlsOf(e).cmdOk};
    e.Field(ParNome)->setFocus();
    for (std::size_t k = 1; k < order.size(); ++k) {
        // The key goes to whatever has the focus, so one wrong stop would shift the rest; the
        // ASSERT below ends the walk there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), order[k]) << "step " << k;
        // The type list, the help box and the OK button are not line edits and have no text to
        // select.
        if (auto* field = qobject_cast<QLineEdit*>(order[k])) {
            EXPECT_EQ(field->selectedText(), field->text()) << "step " << k;
        }
    }
    // Two steps back from OK: the first reaches the help box, the second Le.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), e.Field(ParLe));
    EXPECT_EQ(e.ParametroCorrente, ParLe);
}

// The help box is read by keys as by the wheel: the keys that scroll a text scroll it, Tab,
// Shift+Tab and Esc act as from any control, and every other key is swallowed (Enter too, which
// would run the default button).
TEST(LoudspeakerInputAids, TheHelpBoxScrollsByKeysAndTakesNoOtherKey)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = OpenActive(t, 2);
    QTextEdit* help = ControlsOf(e).rtbDescrizione;
    // Focusing a field writes its help into the box, so Le takes the focus before the long text is
    // put in. Le is also the stop just before the box.
    e.Field(ParLe)->setFocus();
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines << QStringLiteral("line %1").arg(line);
    help->setPlainText(lines.join(u'\n'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), help);
    QScrollBar* bar = help->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the text is longer than the box";
    bar->setValue(0);

    struct Road
    {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int scrolled; // +1 further down, -1 back up, 0 not at all
    };
    // The order matters, because the scroll position carries over from one key to the next. Up
    // needs the two moves down before it, Home starts from the bottom that End reached, and Page
    // Up then finds the top.
    const Road roads[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, +1},     {"Page Down", Qt::Key_PageDown, Qt::NoModifier, +1},
        {"Up", Qt::Key_Up, Qt::NoModifier, -1},         {"End", Qt::Key_End, Qt::NoModifier, +1},
        {"a digit", Qt::Key_7, Qt::NoModifier, 0},      {"Space", Qt::Key_Space, Qt::NoModifier, 0},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 0},   {"Home", Qt::Key_Home, Qt::NoModifier, -1},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 0}, // already at the top
    };
    const QString text = help->toPlainText();
    for (const Road& road : roads) {
        const int before = bar->value();
        QTest::keyClick(help, road.key, road.modifiers);
        // Only the direction counts, so a line and a page are judged alike whatever their height.
        const int moved = bar->value() > before ? 1 : bar->value() < before ? -1 : 0;
        EXPECT_EQ(moved, road.scrolled) << road.what;
        EXPECT_EQ(help->toPlainText(), text) << road.what;
        EXPECT_EQ(QApplication::focusWidget(), help) << road.what;
        EXPECT_TRUE(e.isVisible()) << road.what;
    }
    QTest::keyClick(help, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ControlsOf(e).cmdOk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), help);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(t.State().DialogCancelled);
}

TEST(LoudspeakerInputAids, TabNeverLeavesTheShownControlsAndEscClosesAfterAnyNumber)
{
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = OpenActive(t, 1);
    e.Field(ParNome)->setFocus();
    // Forty presses go far past the fourteen stops from the name to OK, so the walk continues
    // beyond the OK button.
    for (int tab = 1; tab <= 40; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        // A lost focus must end the test here, since the next line reads through the pointer.
        ASSERT_NE(focus, nullptr) << "tab " << tab;
        EXPECT_TRUE(focus->isVisible() && focus->window() == &e) << "tab " << tab;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(t.State().DialogCancelled);
}

TEST(LoudspeakerInputAids, AClickIntoAnyBoxSelectsItsWholeTextAndCtrlASelectsItAgain)
{
    LocaleScope c(QLocale::c());
    LoudspeakerEditorFixture t;
    frmLoudspeaker& e = OpenActive(t, 2);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{e.Field(ParNome), e.Field(ParD), e.Field(ParLe),
                                                            ControlsOf(e).txtAngoloFuoriAsse}) {
        SCOPED_TRACE(box->text().toStdString());
        // The focus is moved away first, so that the click is what brings it into the box.
        ControlsOf(e).cmbTipo->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), box->text());

        box->setText(QStringLiteral("12.5"));
        // Placing the cursor drops any selection, so Delete removes just the 1 and leaves 2.5.
        box->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("2.5"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), QStringLiteral("2.5"));
        // A typed character replaces a selection, so a lone 7 shows that the whole text really was
        // selected.
        QTest::keyClicks(box, QStringLiteral("7"));
        EXPECT_EQ(box->text(), QStringLiteral("7"));
    }
}

} // namespace
